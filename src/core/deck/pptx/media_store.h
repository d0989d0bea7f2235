#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace pptx {

// The pictures of a deck, each distinct content stored once. A picture is
// recognised by its bytes, never by its file name, and must decode in full
// before it is accepted.
class MediaStore final {
public:
    struct Media {
        QByteArray bytes;
        QString partName;      // e.g. ppt/media/image1.png
        QString contentType;   // image/png or image/jpeg
    };

    // Reads the file at path (once per path: the same emblem goes on every
    // slide) and returns the index of its media part.
    // Throws Error naming the file and the reason when the file cannot be
    // read or is not a complete PNG or JPEG picture.
    int add(const QString& path);

    const std::vector<Media>& media() const { return m_media; }

private:
    int addContent(const QString& path, QByteArray bytes);

    std::vector<Media> m_media;
    QHash<QByteArray, int> m_indexByContent;
    QHash<QString, int> m_indexByPath;
};

} // namespace pptx
