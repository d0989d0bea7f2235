#pragma once

#include "import/import_report.h"
#include "import/song/song_model.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The songs of a PowerPoint deck (.pptx): a church's years of Sunday decks,
// whether Korivel wrote them or another presentation program did.
//
// Reading (read_deck_text()): the zip package is read by read_zip_archive()
// within kDeckZipLimits, and only the parts named below are unpacked:
// docProps/app.xml and docProps/core.xml (who wrote the deck),
// ppt/presentation.xml with ppt/_rels/presentation.xml.rels (the slides in
// presentation order: sldIdLst, each r:id through the relationships; an
// external or missing target is a slide that cannot be read), then each
// slide part. Every part is read as XML with these rules: a document type
// declaration (DTD) refuses the part, so no entity is ever declared or
// expanded and nothing outside the package is read; an undeclared entity
// is a fault of well-formedness; nesting deeper than kMaxSongXmlDepth and
// more than kMaxDeckPartElements elements refuse the part. A deck of more
// than kMaxDeckSlides slides is refused whole.
//
// A slide's text: the text bodies of its shapes in the slide's order
// (shapes inside groups and table cells included), each paragraph (a:p) a
// line, each a:br a line break, the a:t runs of a line joined; lines
// trimmed of white space at their ends, blank ones dropped. Slides are
// unpacked some tens at a time, so the zip bounds hold for each batch and
// only the text of the slides read so far is kept. The date, slide number,
// header and footer placeholders are left out (a program fills them in,
// not the author), as are notes, comments, pictures and charts.
//
// Grouping (group_deck_songs()):
// - A deck that Korivel wrote (docProps name "Korivel" as application or
//   creator): every content slide carries its entry's title in a text box
//   below the words, the last text box of the slide (or, in a deck another
//   program saved again, the last text whose top lies in the slide's
//   lowest fifth). Consecutive slides of
//   the same footer title are one song; a footer that is a Bible reference
//   (is_reading_title()) is a verse slide, passed over; a slide without a
//   footer is the closing slide when it is the last, else passed over.
// - Any other deck: a slide's title is the text of its title placeholder
//   (type "title" or "ctrTitle"), else its first line when that line is
//   set larger than every other line of the slide (all of whose sizes are
//   set on the slide: a size left to the layout may be anything). A title that differs
//   (white space and case aside) from the song before starts a song; a
//   slide without a title continues the song before it; a title that is a
//   Bible reference starts a reading, whose slides are passed over until
//   the next title. Slides before the first title are passed over.
// In both, each slide is one section of its song; a slide whose words come
// again in the same song is the same section sung again (labelled "C",
// the others "V1", "V2"...), so the song is sung as the deck showed it.
// Slides without text (pictures only) are passed over without ending the
// song. A song title with no words after it is passed over.
//
// Never throws; every fault is a value: of the deck as a whole (error), or
// of one slide (passed over with its reason, the others still read).

// The zip bounds for a deck (per part, and per batch of slides): slide
// parts are small XML files, pictures and media are never unpacked.
inline constexpr qint64 kMaxDeckPartBytes = 8 * 1024 * 1024;
inline constexpr qint64 kMaxDeckUnpackedBytes = 64 * 1024 * 1024;
// The most slides a deck may list; a year of Sunday services fits in one
// deck of far fewer.
inline constexpr int kMaxDeckSlides = 2000;
// The most elements one part may hold: a slide of a few hundred lines with
// formatting on every word has some thousands.
inline constexpr int kMaxDeckPartElements = 50000;
// The largest deck file the import reads (held whole while it is read).
inline constexpr qint64 kMaxDeckFileBytes = 256LL * 1024 * 1024;

enum class DeckKind { Korivel, Other };

// One text body of a slide.
struct SlideShapeText {
    QStringList lines;
    std::vector<int> sizes; // per line, its largest type in hundredths of a point; 0 if not set
    bool title = false;     // the title placeholder (type "title" or "ctrTitle")
    bool textBox = false;   // a text box (cNvSpPr txBox="1")
    qint64 top = -1;        // the shape's top edge in EMU, -1 when not given
};

struct SlideText {
    int number = 0;                     // 1 for the first slide in presentation order
    std::optional<ImportMessage> fault; // the slide could not be read (shapes then empty)
    std::vector<SlideShapeText> shapes; // in the slide's order; bodies without a line left out
};

struct DeckText {
    std::optional<ImportMessage> error; // the deck as a whole could not be read
    DeckKind kind = DeckKind::Other;
    qint64 slideHeight = 0; // ppt/presentation.xml's sldSz, in EMU (a default when not given)
    std::vector<SlideText> slides;
};

// True when bytes begin as a zip archive does: a deck, never a song file.
bool looks_like_deck(QByteArrayView bytes);

DeckText read_deck_text(const QByteArray& bytes);

struct DeckSong {
    ImportedSong song;
    int firstSlide = 0;
    int lastSlide = 0;
};

// Slides passed over for one reason, firstSlide to lastSlide.
struct PassedSlides {
    int firstSlide = 0;
    int lastSlide = 0;
    ImportMessage reason; // a sentence of its own ("sarki_aktar_slayt_..." or a zip reason)
};

struct DeckSongs {
    std::optional<ImportMessage> error;
    DeckKind kind = DeckKind::Other;
    int slideCount = 0;
    std::vector<DeckSong> songs; // in deck order
    std::vector<PassedSlides> passed;
};

DeckSongs group_deck_songs(const DeckText& deck);

// read_deck_text() and group_deck_songs() in one.
DeckSongs read_deck_songs(const QByteArray& bytes);

// True when a slide title or footer names a Bible passage rather than a
// song: it reads as a reference (read_scripture_reference()) whose book is
// one of the Bible's by an English or Turkish name or id, or one that names
// verses ("Yuhanna 3:16"). "Mezmur 23" is a reading; "Hosanna 2" is a song.
bool is_reading_title(const QString& title);
