/*
 * Recognises section marks in song text and turns the short ones into words from the language
 * texts. A mark that is not understood, or has no word, comes back unchanged.
 */
#include "deck/section_names.h"

#include "deck/slide_text.h"

#include <QRegularExpression>

std::optional<QString> section_mark_of_line(QStringView line)
{
    const QStringView trimmed = trim_slide_text_line(line);
    if (trimmed.size() < 3 || trimmed.front() != u'[' || trimmed.back() != u']')
        return std::nullopt;
    const QStringView inside = trimmed.mid(1, trimmed.size() - 2).trimmed();
    // Refuses "[V1][C]", whose inside would be "V1][C".
    if (inside.isEmpty() || inside.contains(u'[') || inside.contains(u']'))
        return std::nullopt;
    return inside.toString();
}

QString section_words(const QString& mark, const TextMap& texts)
{
    static const QRegularExpression shortMark(QStringLiteral("^([VCBPTEIA])([0-9]{0,3})$"));
    const QRegularExpressionMatch match = shortMark.match(mark);
    if (!match.hasMatch())
        return mark;
    // "V2" looks up "bolum_adi_v" and puts " 2" after the name found.
    const QString key = QStringLiteral("bolum_adi_") + match.captured(1).toLower();
    const QString name = texts.value(key);
    if (name.isEmpty())
        return mark;
    const QString number = match.captured(2);
    return number.isEmpty() ? name : name + u' ' + number;
}
