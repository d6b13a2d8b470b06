#pragma once

class QApplication;

// Process identity and high-DPI attributes; before the application object exists.
void init_app_env();
// Application, display and organisation names and version; workers call it first thing too.
void init_app_env_id();

bool is_dark_mode();
void switch_icon_theme();
void init_icon(QApplication& app);
void init_resources();
void init_translator(QApplication& app);
