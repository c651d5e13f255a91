// The screen of the freelancer type search dialog: the freelancer types of the options' client system
// whose names hold the typed text, sorted by name, one page at a time.
// Titles are shown in the screen's Locale; the search asks for the short records (id, name in the
// request's language, visibility).
#pragma once

#include "controllers/type_freelancer/Controller.TypeFreelancer.h"
#include "forms/Form.TypeFreelancers.Find.h"
#include "views/View.Entity.Find.h"

struct TTypeFreelancersFindTraits
{
  using Item = TTypeFreelancer;
  using List = TTypeFreelancers;
  using Filter = TFilterTypeFreeLancers;
  using Options = TTypeFreelancersFindOptions;
  static constexpr auto SearchResponse = false;
  static constexpr auto StartRetrieve = &StartTypeFreelancersRetrieve;
};

class TViewTypeFreelancersFind final : public TViewEntityFind<TTypeFreelancersFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TTypeFreelancer* SelectedTypeFreelancer() const { return SelectedItem(); }
  void SetSelectedTypeFreelancer(const TTypeFreelancer* AValue) { SetSelectedItem(AValue); }
  TTypeFreelancers* SelectedTypeFreelancers() const { return SelectedItems(); }
  void SetSelectedTypeFreelancers(const TTypeFreelancers* AValue) { SetSelectedItems(AValue); }
};
