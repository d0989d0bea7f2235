#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QProcessEnvironment>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

// Test-side view of a saved package: the zip entries through libzip and
// each XML part as a small element tree read with QXmlStreamReader.

struct XmlNode {
    QString name; // qualified, e.g. "a:p"
    QMap<QString, QString> attributes;
    QString text; // character data directly inside
    std::vector<XmlNode> children;

    const XmlNode* child(const QString& childName) const;
    std::vector<const XmlNode*> childrenNamed(const QString& childName) const;
    // Follows a path of child names separated by '/'.
    const XmlNode* at(const QString& path) const;
    bool has(const QString& attribute) const { return attributes.contains(attribute); }
    QString attr(const QString& attribute) const { return attributes.value(attribute); }
};

// Throws std::runtime_error when the XML is not well formed.
XmlNode parseXml(const QByteArray& xml);

struct ZipEntryInfo {
    QString name;
    int compressionMethod = -1; // 0 stored, 8 deflated
    std::time_t mtime = 0;
};

class PackageReader final {
public:
    explicit PackageReader(const QString& path);
    ~PackageReader();
    PackageReader(const PackageReader&) = delete;
    PackageReader& operator=(const PackageReader&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    QStringList entryNames() const; // in the order stored
    std::vector<ZipEntryInfo> entries() const;
    bool contains(const QString& name) const;
    QByteArray read(const QString& name) const; // empty if missing
    XmlNode xml(const QString& name) const;

private:
    struct zip* m_zip = nullptr;
};

// Runs the shared package checker on path; returns its exit code and puts
// its output into output.
int runPptxCheck(const QString& path, QString* output);

// Whether the deck at path passes the checker; its findings are printed as a
// warning when it does not.
bool passesPptxCheck(const QString& path);

// Renders the deck at path with LibreOffice into outDir (page-1.png, ...)
// and returns the page count, or -1 with the reason in error.
int renderPages(const QString& path, const QString& outDir, QString* error,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                int dpi = 50);

// Copies the package at from to to, every entry passed through edit (its
// name and bytes in, the bytes to store out). Returns false when a package
// cannot be read or written.
bool rewritePackage(const QString& from, const QString& to,
                    const std::function<QByteArray(const QString&, const QByteArray&)>& edit);
