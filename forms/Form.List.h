// The list dialog: the user picks one text out of a list. A search field on top narrows the list
// at once to the texts that hold what was typed, in any letter case; "OK" and "ОТМЕНА" below.
// The caller learns the choice only through the done event, which fires once, when the dialog
// is freed after it closed, with the chosen text's position in the caller's list (-1: none).
// The dialog binds no keys of its own: Enter does not confirm, Escape does not cancel.
//
//   auto* form = new TFormList();   // no owner: it frees itself once closed
//   form->StartModal([this](TFormList*, int AIndex) { if (AIndex >= 0) ChooseCompany(AIndex); },
//                    title, titles, current);
//
// Screens go through Choose, which tests answer without a dialog (SetAnswerer).
#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPropertyAnimation;
class TImage;
class TRectangle;
class TTMSFMXGrid;

class TFormList;
using TFormListDoneEvent = std::function<void(TFormList* ASender, int AIndex)>;

class TFormList final : public QDialog
{
  Q_OBJECT

 public:
  // What a test answers in place of the dialog: the position the user would have chosen.
  using TAnswerer = std::function<int(const QString& ATitle, const QStringList& AItems, int ASelectedIndex)>;

  static constexpr int ColumnTitle = 0;

  explicit TFormList(QWidget* AParent = nullptr);
  ~TFormList() override;

  // Shows the dialog modally with ATitle, a copy of AItems and the text at ASelectedIndex
  // highlighted (-1: none). The dialog frees itself after it closed; ADoneEvent then learns the
  // choice.
  void StartModal(TFormListDoneEvent ADoneEvent, const QString& ATitle, const QStringList& AItems, int ASelectedIndex);

  // The screens' way in: a new dialog run modally, or the test's answer handed to ADoneEvent
  // (Sender nullptr) when an answerer is set. The dialog takes the caller's ATheme (empty: light).
  static void Choose(TFormListDoneEvent ADoneEvent, const QString& ATitle, const QStringList& AItems, int ASelectedIndex,
                     const QString& ATheme = QString());
  static TAnswerer Answerer();
  static void SetAnswerer(TAnswerer AValue);

  // The look of the caller's theme ("light": the design's own colours, "dark": the palette's).
  void ApplyTheme(const QString& ATheme);

  // The highlighted text's position in the caller's list; -1 when no row is highlighted.
  int GetSelectedIndex() const;
  // Narrows the rows to the texts holding AFilter (trimmed; any letter case). The highlighted
  // row number stays while it is a row; with fewer rows it moves to the last one.
  void ApplyFilter(const QString& AFilter);
  // The texts shown, in the order of the caller's list.
  const QStringList& FilteredItems() const noexcept { return FFilteredItems; }
  const QList<int>& FilteredIndexes() const noexcept { return FFilteredIndexes; }

  // ---- handlers (public for the tests)
  void EditFilterTyping();
  void RectangleButtonOkClick();
  void RectangleButtonCancelClick();
  void AnimationButtonCloseColorFinish();
  void AnimationButtonCancelColorFinish();
  void GridItemsCellDblClick(int ACol, int ARow);

 protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void BuildForm();
  void FitColumn();
  void FireDone();
  static void LogFailure(const char* AStep);

  TRectangle* RectangleBackground = nullptr;
  TRectangle* RectangleEditFilter = nullptr;
  TImage* ImageIcon = nullptr;
  QLineEdit* EditFilter = nullptr;
  TTMSFMXGrid* GridItems = nullptr;
  QWidget* LayoutButtons = nullptr;
  TRectangle* RectangleButtonOk = nullptr;
  QLabel* LabelButtonOk = nullptr;
  QPropertyAnimation* AnimationButtonCloseOpacity = nullptr;
  QPropertyAnimation* AnimationButtonCloseColor = nullptr;
  TRectangle* RectangleButtonCancel = nullptr;
  QLabel* LabelButtonCancel = nullptr;
  QPropertyAnimation* AnimationButtonCancelOpacity = nullptr;
  QPropertyAnimation* AnimationButtonCancelColor = nullptr;

  QStringList FItems;
  // Each text of FItems in upper case, folded once when the list is set.
  QStringList FFoldedItems;
  QStringList FFilteredItems;
  QList<int> FFilteredIndexes;
  TFormListDoneEvent FOnDoneEvent;
  bool FIsDoneFired = false;
};
