#include "deck/slide_images.h"

#include "deck/bilingual_songs.h"

#include <QFileInfo>

namespace {

constexpr QChar kSeparator = u'\x1f';

QString file_stamp(const std::optional<QString>& path)
{
    if (!path)
        return {};
    const QFileInfo info(*path);
    return *path + kSeparator + QString::number(info.size()) + kSeparator +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

// A paragraph as the painter draws it: its words, size, weight and ink.
QString paragraph_key(const PlannedParagraph& paragraph)
{
    return paragraph.text + kSeparator + QString::number(paragraph.sizePt) + kSeparator +
           QString::number(paragraph.bold.value_or(false)) + kSeparator +
           QString::number(paragraph.color.r) + u',' + QString::number(paragraph.color.g) + u',' +
           QString::number(paragraph.color.b);
}

} // namespace

// Costs are counted in KiB: 96 * 1024 * 1024 / 1024 gives a limit of 98304.
SlideImages::SlideImages() : m_kept(int(kMaxKeptBytes / 1024)) {}

void SlideImages::setPlan(DeckPlan plan)
{
    // Must come before picturesStamp(), which reads m_plan.
    m_plan = std::move(plan);
    // A picture replaced under the same name changes every slide showing it.
    const QString stamp = picturesStamp();
    if (stamp != m_picturesStamp)
        m_kept.clear();
    m_picturesStamp = stamp;
}

QString SlideImages::picturesStamp() const
{
    return file_stamp(m_plan.emblemPicturePath) + kSeparator +
           file_stamp(m_plan.closing.picturePath);
}

// Everything a slide's image depends on, besides the pictures' files.
QString SlideImages::contentKey(int index) const
{
    if (index < int(m_plan.contentSlides.size())) {
        const ContentSlidePlan& slide = m_plan.contentSlides[std::size_t(index)];
        QString key = QStringLiteral("c") + m_plan.emblemPicturePath.value_or(QString()) +
                      kSeparator + QString::number(slide.fit.fontScale.value_or(0)) + kSeparator +
                      slide.footer.text + kSeparator +
                      (slide.credits ? slide.credits->text : QString());
        // Every paragraph of the body: a slide of a song in two languages
        // holds only its first line in text.
        for (const PlannedParagraph& paragraph : content_paragraphs(slide))
            key += kSeparator + paragraph_key(paragraph);
        return key;
    }
    const ClosingSlidePlan& closing = m_plan.closing;
    QString key = QStringLiteral("k") + closing.picturePath.value_or(QString()) + kSeparator +
                  QString::number(closing.fit.fontScale.value_or(0));
    for (const PlannedParagraph& paragraph : closing.paragraphs)
        key += kSeparator + paragraph.text;
    return key;
}

QImage SlideImages::image(int index, QSize size)
{
    if (index < 0 || index >= slideCount() || size.isEmpty())
        return {};
    const QString key = QString::number(size.width()) + u'x' + QString::number(size.height()) +
                        kSeparator + contentKey(index);
    if (const QImage* kept = m_kept.object(key))
        return *kept;
    QImage drawn = draw_slide(m_plan, index, size, m_pictures);
    ++m_drawCount;
    // The cache owns this copy and deletes it at once if it exceeds the limit, so the local image
    // is returned. At 1280 x 720, 3686400 bytes cost 3600; the minimum of 1 stops tiny images
    // counting as free.
    m_kept.insert(key, new QImage(drawn), std::max<qsizetype>(1, drawn.sizeInBytes() / 1024));
    return drawn;
}
