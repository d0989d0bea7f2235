/*
 * Gives the whole application its look in three layers: the Fusion style, a dark palette, then a
 * style sheet. Widgets that paint themselves, such as ToggleSwitch, read the palette only, so a
 * colour change may be needed in both the palette and the sheet.
 */
#include "window/dark_theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

// The style sheet repeats the base, text and accent colours as hex text; change both together, or
// the styled widgets drift from the palette.
const QColor kWindow(0x24, 0x24, 0x24);
const QColor kBase(0x34, 0x36, 0x38);
const QColor kText(0xdc, 0xe4, 0xee);
const QColor kAccent(0x1f, 0x6a, 0xa5);

// The #rows rule matches the object name ScrollList gives its content widget, so the window's
// colour shows through behind the rows.
const char* const kStyleSheet = R"(
QPushButton {
    background-color: #1f6aa5; color: #dce4ee; border: none; border-radius: 6px;
    padding: 6px 10px; font-size: 13px;
}
QPushButton:hover { background-color: #144870; }
QPushButton:disabled { color: #8a8f94; }
QLineEdit, QPlainTextEdit {
    background-color: #343638; color: #dce4ee; border: 2px solid #565b5e;
    border-radius: 6px; padding: 4px; font-size: 13px;
    selection-background-color: #1f6aa5;
}
QLineEdit:focus { border-color: #1f6aa5; }
QLabel, QCheckBox { font-size: 13px; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget#rows { background: transparent; }
QScrollBar:vertical { background: transparent; width: 12px; margin: 2px; }
QScrollBar::handle:vertical { background: #4a4d50; border-radius: 4px; min-height: 24px; }
QScrollBar::handle:vertical:hover { background: #696d70; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)";

QPalette dark_palette()
{
    QPalette p;
    p.setColor(QPalette::Window, kWindow);
    p.setColor(QPalette::WindowText, kText);
    p.setColor(QPalette::Base, kBase);
    p.setColor(QPalette::AlternateBase, kWindow.lighter(120));
    p.setColor(QPalette::ToolTipBase, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9f, 0xa5));
    p.setColor(QPalette::Text, kText);
    p.setColor(QPalette::Button, kAccent);
    p.setColor(QPalette::ButtonText, kText);
    p.setColor(QPalette::BrightText, Qt::white);
    // ToggleSwitch fills its track with Mid when off and Highlight when on, and its knob with
    // BrightText.
    p.setColor(QPalette::Mid, QColor(0x4a, 0x4d, 0x50));
    p.setColor(QPalette::Highlight, kAccent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x3b, 0x8e, 0xd0));
    // setColor() without a group writes all the colour groups, so these Disabled entries must come
    // after the general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8a, 0x8f, 0x94));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8a, 0x8f, 0x94));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8a, 0x8f, 0x94));
    return p;
}

} // namespace

void apply_dark_theme(QApplication& app)
{
    // create() returns null when the style is not available; the current style then stays and the
    // palette and sheet still apply. QApplication takes ownership of the style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(dark_palette());
    app.setStyleSheet(QString::fromLatin1(kStyleSheet));
}
