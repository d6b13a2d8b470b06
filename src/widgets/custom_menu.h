#pragma once

#include <QMenu>
#include <QProxyStyle>

// Menu icons of 24 pixels over a base style: the application's, or one made by its key.
class BigMenuIcons : public QProxyStyle {
  Q_OBJECT
 public:
  explicit BigMenuIcons(const QString& base_key = {});
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// The style sheet of menus for the light or the dark colour scheme.
QString custom_menu_style_sheet(bool is_dark);

// A frameless menu without shadow, with big icons, styled for the colour scheme of its creation;
// checked entries carry the theme's check mark at their far end.
class CustomMenu : public QMenu {
  Q_OBJECT
 public:
  explicit CustomMenu(QWidget* parent = nullptr);

  // Where a checked entry's check mark is drawn.
  QRect check_mark_rect(QAction* action) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
