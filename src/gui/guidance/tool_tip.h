#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>

class QWidget;

// A delayed pop-up text beside the pointer: it opens 500 ms after the pointer
// entered the widget and closes when the pointer leaves. The tip is a child
// of its widget, and so are its timer and its window, so destroying the
// widget cancels a pending show and closes an open tip.
class ToolTip final : public QObject {
    Q_OBJECT

public:
    static constexpr int kShowDelayMs = 500;
    static constexpr int kMaxLines = 15;

    // The caller keeps no handle: the widget owns the tip.
    ToolTip(QWidget* widget, const QString& text);

    void enter(QEvent* event = nullptr);
    void leave(QEvent* event = nullptr);
    void schedule();
    void unschedule();
    void showtip(QEvent* event = nullptr);
    void hidetip();

    QWidget* widget() const { return m_widget; }
    const QString& text() const { return m_text; }
    QWidget* tipwindow() const { return m_tipwindow; }
    // The show timer last started; kept after it fired, emptied by unschedule.
    std::optional<int> id() const { return m_id; }

    // At most the first 15 lines, then an empty line and the overflow marker.
    static QString shownText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const m_widget;
    const QString m_text;
    QPointer<QWidget> m_tipwindow;
    std::optional<int> m_id;
    QTimer m_showTimer;
};

// Gives widget a tip of text in place of the one it has (closing that one if
// it is open): a tip's text is fixed for life, so a new language makes a new
// tip.
ToolTip* replace_tool_tip(QWidget* widget, const QString& text);
