#pragma once

class QApplication;
class QFont;

// Process identity and high-DPI attributes; before the application object exists.
void init_app_env();
// Application, display and organisation names and version; workers call it first thing too.
void init_app_env_id();

bool is_dark_mode();
void switch_icon_theme();
void init_icon(QApplication& app);
void init_resources();
// The program's font: Hack, falling back to an installed CJK family for glyphs Hack lacks.
QFont program_font();
void init_translator(QApplication& app);
