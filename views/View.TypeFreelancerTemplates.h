// The freelancer type templates of one template tenant ("Шаблон ERP"), headed "ТИПЫ ФРИЛАНСЕРОВ":
// the own-grid list of TViewBaseOwnGrid with two visibility columns (for administrators and the
// users' default). Users with the admin level of "type_freelancer_templates" edit; every user
// opens a template's card (TViewTypeFreelancerTemplate), which the main window hands
// SelectedEntity.
#pragma once

#include "controllers/type_freelancer_template/Controller.TypeFreelancerTemplate.h"
#include "views/base/list/View.Base.OwnGrid.Of.h"

// What the templates list says of its entity (see View.Base.OwnGrid.Of.h). Names show in the
// screen's language.
struct TTypeFreelancerTemplateOwnGridTraits
{
  using Item = TTypeFreelancerTemplate;
  using List = TTypeFreelancerTemplates;
  using ItemStatus = TTypeFreelancerTemplateStatus;
  using ListStatus = TTypeFreelancerTemplatesStatus;
  static constexpr TOwnGridTitleLocale TitleLocale = TOwnGridTitleLocale::Screen;
  static TOwnGridSetup Setup();
  static RViewBase CardClass();
  static std::span<const TOwnGridCheck<Item>> Checks();
  static void PrepareNew(Item& AItem);
  static int StartList(TBroker* ABroker, const TTypeFreelancerTemplatesStatusPtr& AStatus, const TOwnGridQuery& AQuery);
  static int StartAdd(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus, const Item* AItem);
  static int StartUpdate(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus, const Item* AItem);
  static int StartDelete(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus, const Item* AItem);
  static int StartRetrieve(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus, const Item* AItem);
};

extern template class TViewBaseOwnGridOf<TTypeFreelancerTemplateOwnGridTraits>;

class TViewTypeFreelancerTemplates : public TViewBaseOwnGridOf<TTypeFreelancerTemplateOwnGridTraits>
{
  Q_OBJECT

 public:
  // Header tags of the columns that report them.
  static constexpr int TagAdminVisible = 2;
  static constexpr int TagVisible = 3;

  TViewTypeFreelancerTemplates(QWidget* AParent, TBroker* ABroker);
};
