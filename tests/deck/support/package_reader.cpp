/*
 * Turns a saved zip package into values a test can compare, and runs the outside tools that judge
 * or draw it. read() fetches an entry's bytes, xml() passes them to parseXml(), and readElement()
 * builds the tree by recursion. A missing part comes back as empty bytes from read() but as an
 * exception from xml(). The tool runners return -1 when no usable answer came back.
 * rewritePackage() feeds the entries of one archive through a callback into a new one.
 */
#include "package_reader.h"

#include "support/shared_folder.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include <zip.h>

#include <stdexcept>

const XmlNode* XmlNode::child(const QString& childName) const
{
    for (const XmlNode& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

// The pointers lead into children and become invalid once that vector changes.
std::vector<const XmlNode*> XmlNode::childrenNamed(const QString& childName) const
{
    std::vector<const XmlNode*> out;
    for (const XmlNode& c : children)
        if (c.name == childName)
            out.push_back(&c);
    return out;
}

const XmlNode* XmlNode::at(const QString& path) const
{
    const XmlNode* node = this;
    // "a/b" looks up a and then b inside it, taking the first match at each step without trying
    // later siblings.
    for (const QString& step : path.split(u'/')) {
        node = node->child(step);
        if (!node)
            return nullptr;
    }
    return node;
}

namespace {

// Expects the reader on a start element and returns after consuming the matching end. Text x, then
// a child b holding y, then text z gives this node the text xz and b the text y.
void readElement(QXmlStreamReader& reader, XmlNode& node)
{
    node.name = reader.qualifiedName().toString();
    for (const QXmlStreamAttribute& a : reader.attributes())
        node.attributes.insert(a.qualifiedName().toString(), a.value().toString());
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            node.children.emplace_back();
            readElement(reader, node.children.back());
        } else if (token == QXmlStreamReader::Characters) {
            node.text += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            return;
        }
    }
}

} // namespace

XmlNode parseXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    XmlNode root;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            readElement(reader, root);
            break;
        }
    }
    // Reading on past the root makes the reader report junk after it, which would otherwise go
    // unnoticed.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw std::runtime_error(reader.errorString().toStdString());
    return root;
}

PackageReader::PackageReader(const QString& path)
{
    int error = 0;
    // The consistency check makes a damaged archive fail to open, which leaves m_zip null; the
    // reading methods test for that.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
}

PackageReader::~PackageReader()
{
    if (m_zip)
        zip_discard(m_zip);
}

QStringList PackageReader::entryNames() const
{
    QStringList names;
    for (const ZipEntryInfo& e : entries())
        names << e.name;
    return names;
}

std::vector<ZipEntryInfo> PackageReader::entries() const
{
    std::vector<ZipEntryInfo> out;
    if (!m_zip)
        return out;
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &st) != 0)
            continue;
        out.push_back({QString::fromUtf8(st.name), int(st.comp_method), st.mtime});
    }
    return out;
}

bool PackageReader::contains(const QString& name) const
{
    return m_zip && zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

QByteArray PackageReader::read(const QString& name) const
{
    if (!m_zip)
        return {};
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(m_zip, name.toUtf8().constData(), 0, &st) != 0)
        return {};
    zip_file_t* file = zip_fopen(m_zip, name.toUtf8().constData(), 0);
    if (!file)
        return {};
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    // A short or failed read yields nothing rather than a truncated part.
    if (got != zip_int64_t(st.size))
        return {};
    return data;
}

XmlNode PackageReader::xml(const QString& name) const
{
    const QByteArray data = read(name);
    // An entry of zero length counts as missing too, since read() gives empty bytes for both.
    if (data.isEmpty())
        throw std::runtime_error("missing part " + name.toStdString());
    return parseXml(data);
}

int runPptxCheck(const QString& path, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Strict: warnings (orphan parts, odd content types) fail as well.
    process.start(shared_path(QStringLiteral("tools/pptx-check")),
                  {QStringLiteral("--strict"), path});
    // False after two minutes and also when the tool could not be started.
    if (!process.waitForFinished(120000)) {
        if (output)
            *output = QStringLiteral("pptx-check did not run: ") + process.errorString();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll());
    // A crashed tool has no meaningful exit code, so it maps to -1 and cannot pass for success.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool passesPptxCheck(const QString& path)
{
    QString output;
    const int code = runPptxCheck(path, &output);
    if (code != 0)
        qWarning("%s", qPrintable(output));
    return code == 0;
}

int renderPages(const QString& path, const QString& outDir, QString* error,
                const QProcessEnvironment& environment, int dpi)
{
    QProcess render;
    render.setProcessEnvironment(environment);
    render.start(shared_path(QStringLiteral("tools/pptx-render")),
                 {QStringLiteral("-r"), QString::number(dpi), path, outDir});
    if (!render.waitForFinished(300000) || render.exitStatus() != QProcess::NormalExit ||
        render.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(render.readAllStandardError()) + render.errorString();
        return -1;
    }
    bool ok = false;
    // The tool's standard output has to be just the number: "12" and a line feed gives 12, while
    // other text around it gives -1.
    const int pages = render.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? pages : -1;
}

bool rewritePackage(const QString& from, const QString& to,
                    const std::function<QByteArray(const QString&, const QByteArray&)>& edit)
{
    const PackageReader source(from);
    if (!source.isOpen())
        return false;
    int error = 0;
    zip_t* target = zip_open(QFile::encodeName(to).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!target)
        return false;
    // The buffers must live until zip_close has written them.
    std::vector<QByteArray> kept;
    const QStringList names = source.entryNames();
    kept.reserve(std::size_t(names.size()));
    for (const QString& name : names) {
        kept.push_back(edit(name, source.read(name)));
        // The last argument 0 leaves the buffer owned by kept, so libzip does not free it.
        zip_source_t* data =
            zip_source_buffer(target, kept.back().constData(), zip_uint64_t(kept.back().size()), 0);
        if (!data || zip_file_add(target, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over the source only when adding succeeds, so here it is still
            // ours to free.
            zip_source_free(data);
            zip_discard(target);
            return false;
        }
    }
    // The new archive is written out only in this call, so its result decides success.
    return zip_close(target) == 0;
}
