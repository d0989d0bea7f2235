#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QString>
#include <QStringList>

class SlideImages;

// The slides of the preview as a scrolling grid of small pictures, each
// with its number and caption under it, as many to a row as the width
// holds. Only the cells in view are drawn (by SlideImages, which keeps
// them). A click or the arrow keys select a slide.
class SlideGrid final : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kThumbWidth = 224;
    static constexpr int kThumbHeight = 126;

    explicit SlideGrid(SlideImages& images, QWidget* parent = nullptr);

    // After the images' plan changed: captions[i] is shown under slide i.
    void setCaptions(const QStringList& captions);

    int selected() const { return m_selected; }
    void select(int index);

    // Where slide index sits in the viewport (it may be out of view).
    QRect cellRect(int index) const;
    int columns() const;

signals:
    void selectedChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int slideCount() const;
    int indexAt(QPoint viewportPos) const;
    void updateScrollRange();
    void ensureVisible(int index);

    SlideImages& m_images;
    QStringList m_captions;
    int m_selected = 0;
};
