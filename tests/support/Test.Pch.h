// Precompiled headers of the test executables.
#pragma once
#include "core/Core.Pch.h"
#include <gtest/gtest.h>
