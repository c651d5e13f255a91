#include "forms/Form.Grades.Find.h"

#include "views/View.Grades.Find.h"

TFormGradesFind::TFormGradesFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewGradesFind>(), ABroker)
{
}

TFormGradesFind::~TFormGradesFind()
{
  FreeScreen();
}

TViewGradesFind* TFormGradesFind::GradesView() const
{
  return qobject_cast<TViewGradesFind*>(GetView());
}

bool TFormGradesFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TGrade* ASelectedGrade)
{
  TViewGradesFind* view = GradesView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedGrade(ASelectedGrade);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormGradesFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TGrade* ASelectedGrade)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedGrade);
}

TGrade* TFormGradesFind::SelectedGrade() const
{
  const TViewGradesFind* view = GradesView();
  return view ? view->SelectedGrade() : nullptr;
}
