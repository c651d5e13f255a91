// The main window's own look on top of the shared theme sheets (menu, control bar, status bar,
// popup messages), and the texts and theme codes the main window registers for every screen.
#pragma once

#include <QtCore/QString>

// The style sheet of the main window's own controls in the theme ("dark" or any other: light).
QString FormMainStyleSheet(const QString& ATheme);
// The theme's sheet with the window parts' own rules, for the main window.
QString FormMainWindowStyleSheet(const QString& ATheme);
// Registers the groups "common" and "main_menu" with their default texts; runs once.
void RegisterFormMainTranslates();
// Registers the theme codes the program offers; runs once.
void RegisterFormMainThemes();
