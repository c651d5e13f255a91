// The grade search dialog: the modal host of TViewGradesFind.
//
//   TFormGradesFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите грейд:"), clientSystemId, &current))
//     keep(form.SelectedGrade());
#pragma once

#include "forms/Form.Base.Find.h"

class TGrade;
class TViewGradesFind;

class TFormGradesFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormGradesFind(QWidget* AParent, TBroker* ABroker);
  ~TFormGradesFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen grade (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TGrade* ASelectedGrade);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TGrade* ASelectedGrade);

  // The chosen grade, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TGrade* SelectedGrade() const;
  TViewGradesFind* GradesView() const;
};
