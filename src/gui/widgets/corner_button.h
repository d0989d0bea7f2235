#pragma once

#include <QPushButton>

class QIcon;

// A small square button with a drawn icon in a top corner of a panel, level
// with the panel's first row (its heading) and inside the panel's margins.
// It stands above the panel's layout, not in it, so the heading keeps its
// place; it is placed again whenever the panel resizes or lays itself out.
// Outside the tab order: the feature it opens has its own key.
class CornerButton final : public QPushButton {
    Q_OBJECT

public:
    static constexpr int kSide = 24;

    enum class Corner { TopLeft, TopRight };

    CornerButton(QWidget* panel, Corner corner, const QIcon& icon, QSize iconSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_panel;
    Corner m_corner;
};
