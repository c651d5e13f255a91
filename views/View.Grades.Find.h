// The screen of the grade search dialog: the visible grades of a client system, sorted by level; a whole number
// typed searches that level, any other text the names.
#pragma once

#include "controllers/grade/Controller.Grade.h"
#include "views/View.Dictionary.Find.h"

class TViewGradesFind final : public TViewSharedListFind<TGrade, TGrades>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TGrade* SelectedGrade() const { return SelectedItem(); }
  void SetSelectedGrade(const TGrade* AValue) { SetSelectedItem(AValue); }

 protected:
  QString ItemTitle(const TGrade& AItem) const override;
  void StartPage(int APage, int ACount, const QString& AText) override;
};
