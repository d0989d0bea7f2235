/*
 * Reads template parts from the Qt resources built into the program, where the ":/" prefix leads,
 * afresh on each call and without caching.
 */
#include "deck/pptx/template_parts.h"

#include "deck/pptx/presentation.h"

#include <QFile>

namespace pptx {

QByteArray template_part(const QString& name)
{
    QFile file(QStringLiteral(":/pptx/template/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The presentation template is incomplete: the part %1 is "
                                   "missing from the program.")
                        .arg(name));
    return file.readAll();
}

} // namespace pptx
