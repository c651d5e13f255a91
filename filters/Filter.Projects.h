// The query of the projects list: for now the selection by the current user's relation to a
// project, which the home screen's counters hand to the list.
#pragma once

// In this order.
enum class TFilterProjectsByUser { None, MyProjects, CollobrateProjects, SubordinateProjects };
