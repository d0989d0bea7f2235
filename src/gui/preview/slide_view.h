#pragma once

#include <QImage>
#include <QWidget>

class SlideImages;

// One slide of the preview, as large as the widget holds it in the slide's
// 16:9 shape, centred on a dark ground.
class SlideView final : public QWidget {
    Q_OBJECT

public:
    explicit SlideView(SlideImages& images, QWidget* parent = nullptr);

    int slide() const { return m_slide; }
    void showSlide(int index);
    // The slide's place in the widget.
    QRect slideRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SlideImages& m_images;
    int m_slide = -1;
};
