#include "deck/pptx/media_store.h"

#include "deck/pptx/image_check.h"
#include "deck/pptx/presentation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace pptx {

namespace {

// High enough that a photo turned upright loses nothing one can see.
constexpr int kUprightJpegQuality = 95;

[[noreturn]] void refuse_picture(const QString& path, const QString& reason)
{
    throw Error(ErrorKind::Picture,
                QStringLiteral("The picture \u201C%1\u201D cannot be used: %2.")
                    .arg(QDir::toNativeSeparators(path), reason),
                {QDir::toNativeSeparators(path)});
}

QByteArray read_picture_file(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse_picture(path, QStringLiteral("the file does not exist"));
    if (info.isDir())
        refuse_picture(path, QStringLiteral("it is a folder, not a file"));
    // A named pipe would block the run and a device could be endless.
    if (!info.isFile())
        refuse_picture(path, QStringLiteral("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse_picture(path,
                       QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        refuse_picture(path,
                       QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    if (bytes.isEmpty())
        refuse_picture(path, QStringLiteral("the file is empty"));
    return bytes;
}

// A JPEG whose EXIF orientation asks readers to turn it (a phone photo
// taken sideways): presentation programs do not all honour the tag, so the
// picture is turned and stored upright, without the tag. Any other picture
// keeps its own bytes.
QByteArray upright_jpeg(const QString& path, const QByteArray& bytes,
                        QImageIOHandler::Transformations transformation)
{
    if (transformation == QImageIOHandler::TransformationNone)
        return bytes;
    QByteArray source = bytes;
    QBuffer in(&source);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in, "jpeg");
    reader.setAutoTransform(true);
    const QImage upright = reader.read();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kUprightJpegQuality);
    if (upright.isNull() || !writer.write(upright))
        refuse_picture(path,
                       QStringLiteral("the photo cannot be turned upright (%1)")
                           .arg(upright.isNull() ? reader.errorString() : writer.errorString()));
    return out;
}

} // namespace

int MediaStore::add(const QString& path)
{
    // The emblem goes on every slide: read and check its file once.
    if (const auto known = m_indexByPath.constFind(path); known != m_indexByPath.cend())
        return known.value();
    const int index = addContent(path, read_picture_file(path));
    m_indexByPath.insert(path, index);
    return index;
}

int MediaStore::addContent(const QString& path, QByteArray bytes)
{
    if (const auto known = m_indexByContent.constFind(bytes); known != m_indexByContent.cend())
        return known.value();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    QString extension;
    QString contentType;
    if (format == "png") {
        extension = QStringLiteral("png");
        contentType = QStringLiteral("image/png");
    } else if (format == "jpeg" || format == "jpg") {
        extension = QStringLiteral("jpeg");
        contentType = QStringLiteral("image/jpeg");
    } else if (format.isEmpty()) {
        refuse_picture(path, QStringLiteral("its content is not a PNG or JPEG picture"));
    } else {
        refuse_picture(path, QStringLiteral("its content is a %1 picture, only PNG and JPEG "
                                            "pictures can be used")
                                 .arg(QString::fromLatin1(format).toUpper()));
    }
    // Qt refuses to decode pictures above 128 MB by default, which a 48
    // megapixel photo already is; a larger but still sane limit keeps such a
    // closing picture usable while a picture that claims absurd dimensions
    // is still refused.
    if (QImageReader::allocationLimit() < kPictureDecodeLimitMb)
        QImageReader::setAllocationLimit(kPictureDecodeLimitMb);
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull())
        refuse_picture(
            path, QStringLiteral("the picture cannot be decoded (%1)").arg(reader.errorString()));
    const QString damage = extension == QLatin1String("png") ? png_structure_problem(bytes)
                                                             : jpeg_structure_problem(bytes);
    if (!damage.isEmpty())
        refuse_picture(path, damage);

    const QByteArray stored = extension == QLatin1String("jpeg")
                                  ? upright_jpeg(path, bytes, reader.transformation())
                                  : bytes;

    const int index = int(m_media.size());
    m_media.push_back(Media{
        stored, QStringLiteral("ppt/media/image%1.%2").arg(index + 1).arg(extension), contentType});
    m_indexByContent.insert(bytes, index);
    return index;
}

} // namespace pptx
