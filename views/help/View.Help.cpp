#include "views/help/View.Help.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace ViewHelp {
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewHelp>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Help.DoInitialize] exception: "));
  }
  return true;
}();
} // namespace ViewHelp

TViewHelp::TViewHelp(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker)
{
  auto* column = new QVBoxLayout(Container());
  column->setContentsMargins(30, 15, 30, 15);
  VertScrollBoxContent = new QScrollArea(Container());
  VertScrollBoxContent->setObjectName(QStringLiteral("VertScrollBoxContent"));
  VertScrollBoxContent->setFrameShape(QFrame::NoFrame);
  VertScrollBoxContent->setWidgetResizable(true);
  VertScrollBoxContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBoxContent->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  auto* inner = new QWidget();
  auto* innerColumn = new QVBoxLayout(inner);
  innerColumn->setContentsMargins(0, 0, 0, 0);
  TextContent = new QLabel(QStringLiteral("справочная информация"), inner);
  TextContent->setObjectName(QStringLiteral("TextContent"));
  TextContent->setWordWrap(true);
  TextContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TextContent->setTextInteractionFlags(Qt::TextSelectableByMouse);
  TextContent->setTextFormat(Qt::PlainText);
  TStyleBook::SetStyleLookup(TextContent, QStringLiteral("labelvaluestyle"));
  innerColumn->addWidget(TextContent);
  innerColumn->addStretch(1);
  VertScrollBoxContent->setWidget(inner);
  column->addWidget(VertScrollBoxContent);
}

void TViewHelp::ApplyScreenOptions()
{
  TViewBase::ApplyScreenOptions();
  TextContent->setFont(TStyleBook::MakeFont(BaseFontName(), 16));
}

void TViewHelp::ShowHelp(const QString& AHelp)
{
  TextContent->setText(AHelp);
}

void TViewHelp::ShowHelp(const QStringList& AHelp)
{
  ShowHelp(AHelp.join(QStringLiteral("\r\n")));
}

QString TViewHelp::HelpText() const
{
  return TextContent->text();
}
