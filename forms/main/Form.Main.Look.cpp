#include "forms/main/Form.Main.Look.h"

#include "components/Component.StyleBook.h"
#include "models/Model.Theme.h"
#include "models/Model.Translate.h"

#include <mutex>

namespace FormMainLook {
struct TColors
{
  const char* Text;
  const char* Muted;
  const char* Accent;
  const char* Work;
  const char* Bar;
  const char* Line;
  const char* Hover;
  const char* Status;
};
const TColors Light{"#334D6E", "#90A0B7", "#279CD9", "#E1EAEF", "#FFFFFF", "#E4E9F0", "#EAF4FB", "#F7F9FB"};
const TColors Dark{"#E1E6EE", "#9AA5B8", "#5294E2", "#30343F", "#383B4A", "#2C2F3B", "#444A5C", "#2F323E"};

const char* Sheet = R"(
QLabel[styleLookup="labelmenuitemstyle"] { color: %Text%; }
QLabel[styleLookup="labelmenuitemalternatestyle"] { color: %Accent%; }
QLabel[styleLookup="labelmenuheaderstyle"] { color: %Text%; font-weight: 600; }
QLabel[styleLookup="menuaddbuttonstyle"] { background: %Accent%; color: #FFFFFF; border-radius: 6px; font-weight: 600; }
QPushButton[styleLookup="menumorebuttonstyle"] { background: transparent; color: %Accent%; border: 1px solid %Accent%; border-radius: 5px; padding: 2px 10px; }
QPushButton[styleLookup="menumorebuttonstyle"]:hover { background: %Hover%; }
QScrollArea#VertScrollBoxMenuInner, QWidget#LayoutMenuInner { background: transparent; }
QScrollArea#VertScrollBoxMenuInner QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }
QScrollArea#VertScrollBoxMenuInner QScrollBar::handle:vertical { background: %Muted%; border-radius: 3px; min-height: 30px; }
QScrollArea#VertScrollBoxMenuInner QScrollBar::add-line, QScrollArea#VertScrollBoxMenuInner QScrollBar::sub-line { height: 0; }
QLabel[styleLookup="labelsubtitlestyle"] { color: %Text%; }
QPushButton#ButtonBack { background: transparent; color: %Accent%; border: none; padding: 4px 8px 4px 4px; text-align: left; font-weight: 600; }
QPushButton#ButtonBack:hover { color: %Text%; }
QLabel#LabelCurrentUser { color: %Text%; }
QLabel#LabelVideo, QLabel#LabelLogout, QLabel#LabelSupport { color: %Accent%; }
QLabel#LabelVideo:hover, QLabel#LabelLogout:hover, QLabel#LabelSupport:hover { text-decoration: underline; }
QLabel#LabelAppVersion { color: %Muted%; }
QLabel#LabelAppVersion:hover { color: %Accent%; }
QLabel#LabelUpdateDownload { color: %Text%; }
QPushButton#ButtonAppUpdate { background: #19A101; color: #FFFFFF; border: none; border-radius: 4px; padding: 1px 10px; font-weight: 600; }
QPushButton#ButtonAppUpdate:hover { background: #148A00; }
QProgressBar#ProgressBarUpdateDownload { background: %Line%; border: none; border-radius: 3px; max-height: 6px; }
QProgressBar#ProgressBarUpdateDownload::chunk { background: %Accent%; border-radius: 3px; }
QLabel#LabelMessageInfo, QLabel#LabelMessageError { color: #FFFFFF; background: transparent; }
)";

QString Fill(const TColors& AColors)
{
  QString sheet = QString::fromLatin1(Sheet);
  sheet.replace(QStringLiteral("%Text%"), QLatin1String(AColors.Text));
  sheet.replace(QStringLiteral("%Muted%"), QLatin1String(AColors.Muted));
  sheet.replace(QStringLiteral("%Accent%"), QLatin1String(AColors.Accent));
  sheet.replace(QStringLiteral("%Work%"), QLatin1String(AColors.Work));
  sheet.replace(QStringLiteral("%Bar%"), QLatin1String(AColors.Bar));
  sheet.replace(QStringLiteral("%Line%"), QLatin1String(AColors.Line));
  sheet.replace(QStringLiteral("%Hover%"), QLatin1String(AColors.Hover));
  sheet.replace(QStringLiteral("%Status%"), QLatin1String(AColors.Status));
  return sheet;
}
} // namespace FormMainLook

QString FormMainStyleSheet(const QString& ATheme)
{
  static const QString light = FormMainLook::Fill(FormMainLook::Light);
  static const QString dark = FormMainLook::Fill(FormMainLook::Dark);
  return TStyleBook::IsDark(ATheme) ? dark : light;
}

void RegisterFormMainTranslates()
{
  static std::once_flag once;
  std::call_once(once, [] {
    const QString common = QStringLiteral("common");
    TTranslatesManager::Register(common);
    const char* const texts[][2] = {
        {"id", ""},
        {"code", ""},
        {"title", ""},
        {"international", ""},
        {"ltr", ""},
        {"app_title", "Korinta ERP"},
        {"data_error", "Отсутствует соединение с Интернет."},
        {"error", "Ошибка"},
        {"warning", "Внимание"},
        {"button_yes", "ДА"},
        {"button_no", "НЕТ"},
        {"button_ok", "OK"},
        {"button_cancel", "ОТМЕНА"},
        {"button_clear", "ОЧИСТИТЬ"},
        {"button_prev", "НАЗАД"},
        {"button_next", "ДАЛЕЕ"},
        {"button_select_all", "ВЫБРАТЬ ВСЁ"},
        {"button_unselect_all", "СНЯТЬ ВСЁ"},
        {"button_clear_filters", "ОЧИСТИТЬ ФИЛЬТРЫ"},
        {"button_hide_filters", "СВЕРНУТЬ ФИЛЬТРЫ"},
        {"button_show_filters", "РАЗВЕРНУТЬ ФИЛЬТРЫ"},
        {"button_export_to_excel", "ЭКСПОРТ В EXCEL"},
        {"button_import_from_excel", "ИМПОРТ ИЗ EXCEL"},
        {"checkbox_on", "да"},
        {"checkbox_off", "нет"},
        {"filter", "Фильтр"},
        {"filter_all", "Все"},
        {"client_system", "Клиент ERP"},
        {"select_client_system", "Выберите клиента ERP:"},
        {"select_file", "Выберите файл"},
        {"select_item", "Выбор"},
        {"select_items", "Выбор"},
        {"date", "dd.mm.yyyy"},
        {"time", "hh:nn"},
        {"datetime", "dd.mm.yyyy hh:nn"},
    };
    for (const auto& text : texts) TTranslatesManager::Register(common, QString::fromUtf8(text[0]), QString::fromUtf8(text[1]));
    const char* const months[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                  "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    const char* const shortMonths[] = {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};
    for (int i = 0; i < 12; ++i) TTranslatesManager::Register(common, QStringLiteral("month_%1").arg(i + 1), QString::fromUtf8(months[i]));
    for (int i = 0; i < 12; ++i)
      TTranslatesManager::Register(common, QStringLiteral("month_short_%1").arg(i + 1), QString::fromUtf8(shortMonths[i]));
    const QString menu = QStringLiteral("main_menu");
    TTranslatesManager::Register(menu);
    TTranslatesManager::Register(menu, QStringLiteral("main_menu_main"), QStringLiteral("Главная"));
    TTranslatesManager::Register(menu, QStringLiteral("main_menu_subordinates"), QStringLiteral("Подчиненные"));
  });
}

void RegisterFormMainThemes()
{
  static std::once_flag once;
  std::call_once(once, [] { TThemesManager::Register(QStringLiteral("light")); });
}

QString FormMainWindowStyleSheet(const QString& ATheme)
{
  // The window's parts take their rules scoped under the part's name, so one sheet on the window
  // styles everything once (a sheet per part would restyle each part's controls again).
  static const QStringList parts{QStringLiteral("#RectangleMenu"), QStringLiteral("#RectangleControlBar"), QStringLiteral("#StatusBarApp"),
                                 QStringLiteral("#LayoutMessages")};
  QString scoped;
  const QString own = FormMainStyleSheet(ATheme);
  qsizetype from = 0;
  while (true) {
    const qsizetype open = own.indexOf(QLatin1Char('{'), from);
    if (open < 0) break;
    const qsizetype close = own.indexOf(QLatin1Char('}'), open);
    if (close < 0) break;
    QStringList selectors;
    for (const QString& selector : own.mid(from, open - from).split(QLatin1Char(','), Qt::SkipEmptyParts))
      for (const QString& part : parts) selectors.append(part + QLatin1Char(' ') + selector.trimmed());
    scoped += selectors.join(QStringLiteral(", ")) + QLatin1Char(' ') + own.mid(open, close - open + 1) + QLatin1Char('\n');
    from = close + 1;
  }
  return TStyleBook::Sheet(ATheme) + QLatin1Char('\n') + scoped;
}
