#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

// Lets posted geometry changes and layout requests run until the widgets have settled.
inline void settle() {
  for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
}

// Shows the widget as a window of that size and waits until it is laid out.
inline void show_at(QWidget& widget, const QSize& size) {
  widget.resize(size);
  widget.show();
  settle();
}

inline void resize_to(QWidget& widget, const QSize& size) {
  widget.resize(size);
  settle();
}

// Widget tests draw with the light icon theme, as on a light desktop.
class LightThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_theme_ = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("light"));
  }
  void TearDown() override { QIcon::setThemeName(previous_theme_); }

 private:
  QString previous_theme_;
};
