#pragma once

// A small PresentationML writer: a deck made from our own default template,
// slides on a layout, rectangles, text boxes and pictures, paragraph-level
// text properties, and a save that never leaves a half-written file behind.
//
// Every failing operation throws pptx::Error: its kind() and args() are
// what the program shows (the words of each kind are in the text table,
// error_text_key()), its description() an English sentence for logs and
// tests (it names the file, the folder or the character that was the
// problem).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

namespace pptx {

using Emu = std::int64_t;

constexpr Emu kEmuPerInch = 914400;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// What failed, with the arguments its words take (%1, %2 … in order).
enum class ErrorKind {
    Internal,           // a value the format cannot hold: the description
    OutOfMemory,        // none
    SaveNoName,         // none
    SaveFolderMissing,  // the deck, the folder
    SaveNotAFolder,     // the deck, the folder
    SaveInTheWay,       // the deck: a folder or a file that is no regular file stands there
    SaveReadOnlyDisk,   // the deck; EROFS
    SaveWriteProtected, // the deck
    SaveCannotCreate,   // the deck, the folder; an errno
    SaveWriteFailed,    // the deck; an errno; an older file stays as it was
    SaveReplaceFailed,  // the deck; an errno
    SaveFailed,         // the deck, then an errno or the zip library's words
    Picture,            // the picture: missing, unreadable or no picture we take
    Text,               // the text, the character (U+0001)
    TextBrokenPair,     // the text, the character: half of a broken pair
};

class Error : public std::runtime_error {
public:
    // An Internal error: the description is its one argument.
    explicit Error(const QString& description);
    Error(ErrorKind kind, const QString& description, QStringList args = {}, int systemError = 0);
    const QString& description() const { return m_description; }
    ErrorKind kind() const { return m_kind; }
    const QStringList& args() const { return m_args; }
    // The errno of a failure of the file system, 0 for none. Its words
    // (file_error_words(), app/file_error_text.h) are the argument after
    // args(); the description holds the system's own words.
    int systemError() const { return m_systemError; }

private:
    QString m_description;
    ErrorKind m_kind = ErrorKind::Internal;
    QStringList m_args;
    int m_systemError = 0;
};

// The text table's key of kind's words.
QString error_text_key(ErrorKind kind);

// Slide geometry limits of PresentationML (ST_SlideSizeCoordinate).
constexpr Emu kMinSlideSide = 914400;
constexpr Emu kMaxSlideSide = 51206400;

enum class Alignment { Center, Right };

struct CharacterProperties {
    double sizePt = 18;       // written as sz = sizePt * 100
    std::optional<bool> bold; // b="1" / b="0" / absent
    QString typeface;         // a:latin typeface
    Rgb color;                // a:solidFill/a:srgbClr
};

class Paragraph {
public:
    virtual ~Paragraph() = default;
    // Replaces the content: each line feed becomes a:br, the text between
    // them a:r runs without run properties; "" leaves no text at all.
    // Throws Error for a character XML 1.0 cannot hold.
    virtual void setText(const QString& text) = 0;
    virtual void setAlignment(Alignment alignment) = 0;
    // Throws Error for a size outside 1..4000 pt or a typeface holding a
    // character XML 1.0 cannot hold.
    virtual void setCharacterProperties(const CharacterProperties& props) = 0;
};

class TextFrame {
public:
    virtual ~TextFrame() = default;
    virtual void setWordWrap() = 0; // a:bodyPr wrap="square"
    // a:bodyPr/a:normAutofit, with fontScale (1000ths of a percent: the
    // scale at which the text fits, as PowerPoint stores it) when given.
    // Throws Error for a scale outside 1000..100000.
    virtual void setShrinkOnOverflow(std::optional<int> fontScale = std::nullopt) = 0;
    virtual void setMiddleAnchor() = 0; // a:bodyPr anchor="ctr"
    // Appends a:p after the existing paragraphs (a new shape starts with
    // one empty paragraph, which stays first).
    virtual Paragraph& addParagraph() = 0;
};

class Shape {
public:
    virtual ~Shape() = default;
    virtual void setNoFill() = 0;
    virtual void setSolidFill(Rgb color) = 0;
    virtual void setNoOutline() = 0;
    virtual void setOutlineColor(Rgb color) = 0; // width left unset
    virtual TextFrame& textFrame() = 0;
};

class SlideLayout {
public:
    virtual ~SlideLayout() = default;
    virtual int index() const = 0;
};

class Slide {
public:
    virtual ~Slide() = default;
    virtual void setSolidBackground(Rgb color) = 0;
    // Shapes are stacked in the order they are added. A negative width or
    // height, or a position outside the drawing plane, throws Error.
    virtual Shape& addRectangle(Emu left, Emu top, Emu width, Emu height) = 0;
    virtual Shape& addTextBox(Emu left, Emu top, Emu width, Emu height) = 0;
    // Stores the PNG or JPEG picture at imagePath in the deck (once per
    // distinct content) and stretches it to exactly width x height.
    // Throws Error when the file cannot be read or is not a PNG or JPEG.
    virtual void addPicture(const QString& imagePath, Emu left, Emu top, Emu width, Emu height) = 0;
    // Gives the slide a notes page (a presenter's view shows it) holding
    // paragraphs, one a line of the page; an empty list gives an empty page.
    // A deck with a notes page also gets the notes master the pages rest
    // on; a deck without one is written as if notes did not exist. Text
    // that cannot be stored throws Error.
    virtual void setNotes(const QStringList& paragraphs) = 0;
};

class Presentation {
public:
    // A deck from the default template: master, theme and eleven layouts,
    // no slide.
    static std::unique_ptr<Presentation> create();
    virtual ~Presentation() = default;

    // Throws Error for a side outside kMinSlideSide..kMaxSlideSide.
    virtual void setSlideSize(Emu width, Emu height) = 0;
    virtual Emu slideWidth() const = 0;
    virtual Emu slideHeight() const = 0;
    // Layout 6 of the default template is the blank one. Throws Error for
    // an index the template does not have.
    virtual const SlideLayout& layout(int index) const = 0;
    // Throws Error for a layout of another presentation.
    virtual Slide& addSlide(const SlideLayout& layout) = 0;
    virtual int slideCount() const = 0;
    // Starts a PowerPoint section named name: it holds the slides added
    // from now until the next section starts. A deck with sections has its
    // first section started before its first slide; otherwise this throws
    // Error. Throws Error for a name XML 1.0 cannot hold.
    virtual void startSection(const QString& name) = 0;
    // Writes the whole deck to path, replacing a file of that name. The
    // folder is not created; on failure an existing file stays unchanged.
    virtual void save(const QString& path) const = 0;
};

} // namespace pptx
