#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamWriter>

// One song file of the song folder, <song><title/><lyrics/></song>, written
// through the XML writer so that any title and lyrics are escaped. False
// when the file cannot be written.
[[nodiscard]] inline bool writeSongFile(const QString& path, const QString& title,
                                        const QString& lyrics)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("song"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeTextElement(QStringLiteral("lyrics"), lyrics);
    xml.writeEndDocument();
    return !xml.hasError();
}
