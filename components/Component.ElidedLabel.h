// A one-line label that gives way: narrower than its text, it shows the text cut with "…" and
// offers the whole text as its tooltip, instead of being clipped or pushing its neighbours out.
#pragma once

#include <QtWidgets/QLabel>

class TElidedLabel final : public QLabel
{
  Q_OBJECT

 public:
  explicit TElidedLabel(QWidget* AParent = nullptr);

  // The whole text; text() is what is on display (the whole text or its elided form).
  void SetFullText(const QString& AText);
  QString FullText() const { return FFullText; }
  bool IsElided() const { return text() != FFullText; }
  // The narrowest the label goes: a few letters and the ellipsis.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

 private:
  void Elide();

  QString FFullText;
};
