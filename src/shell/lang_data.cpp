/*
 * Holds the interface texts in Turkish and English side by side and turns them into lookup maps.
 * Two row tables, rows() for the first set and feature_rows() for the later one, are the single
 * source: table_of() splits a table into one map per language, and keys_of() takes its keys in
 * written order. The public functions pair these two helpers with the two tables. Texts are handed
 * out with their %1, %2 markers still unfilled. Tables and key lists are built on first use and
 * then kept, while the language maps are built afresh on each call.
 */
#include "shell/lang_data.h"

namespace {

// Keeps both languages of a key in one row, so that a text is added or removed for both at once.
// Rows are filled by position, in the order key, tr, en. All three are strings, so the compiler
// does not notice swapped texts, and a row with only two values can still compile and leaves en
// empty.
struct TextRow {
    // The same key serves both languages. Lookup in the maps is exact and case-sensitive, so a key
    // is written in plain lower-case ASCII with underscores; renaming one here means renaming it
    // wherever it is looked up, because a misspelt key is found only at run time.
    QString key;
    QString tr;
    // Must carry the same %1, %2 markers as tr, since the code that fills them in does not know
    // which language it was given. The numbers, not the positions, decide which value goes where,
    // so a translation may put them in another order.
    QString en;
};

// Lines 2 and 7 are empty; no line feed after the last line.
QString turkish_guide()
{
    // The adjacent literals are joined into one string, and a line ends only where "\n" is
    // written. A piece that ends in a space runs on into the next: "...kopyalayıp adını " and
    // "değiştirin.\n" make one line, so the 14 pieces give 12 lines. Dropping that last space
    // would glue two words together.
    return QStringLiteral(
        "KORIVEL'E HOŞ GELDİNİZ!\n"
        "\n"
        "NASIL KULLANILIR?\n"
        "1. Sol taraftan ilahileri, orta kısımdan Kutsal Kitap ayetlerini arayabilirsiniz.\n"
        "2. İstediğiniz içeriğe tıklayarak sağdaki 'Çalışma Alanı'na ekleyin.\n"
        "3. Listeyi hazırladıktan sonra 'PPTX Sunumu Hazırla'ya tıklayın.\n"
        "\n"
        "YENİ İLAHİ EKLEME VE DÜZENLEME:\n"
        "- Uygulamanın yanındaki 'data/ilahiler' klasörüne gidin.\n"
        "- Yeni bir ilahi eklemek için mevcut XML dosyalarından birini kopyalayıp adını "
        "değiştirin.\n"
        "- İçeriğini düzenlemek için dosyaya sağ tıklayıp 'Not Defteri' (Notepad) ile açın ve "
        "sözleri değiştirin.\n"
        "- Değişikliklerin uygulamaya yansıması için programı kapatıp tekrar açın.");
}

// Matches turkish_guide() line for line: 12 lines with the same two blank ones. Nothing checks
// this, so a step that changes in one guide has to be changed by hand in the other.
QString english_guide()
{
    // The quoted names repeat texts from rows(): 'Workspace' is calisma_alani without its gear,
    // and 'Prepare PPTX Presentation' is hazirla_btn. If one of those labels changes, the guide
    // must follow, in both languages, or it names a button the user cannot find. The folder
    // 'data/ilahiler' stays untranslated because it is a name on disk.
    return QStringLiteral(
        "WELCOME TO KORIVEL!\n"
        "\n"
        "HOW TO USE:\n"
        "1. Search for worship songs on the left, and Bible verses in the middle.\n"
        "2. Click on any item to add it to your 'Workspace' on the right.\n"
        "3. Once your list is ready, click 'Prepare PPTX Presentation'.\n"
        "\n"
        "ADDING & EDITING SONGS:\n"
        "- Go to the 'data/ilahiler' folder next to this application.\n"
        "- To add a new song, duplicate an existing XML file and rename it.\n"
        "- To edit lyrics, right-click an XML file, open with 'Notepad', and modify the text.\n"
        "- Restart the application to see your changes.");
}

// The symbols are spelled as escapes so that no editor can swap them for
// look-alikes: U+1F3B5 (note), U+1F4D6 (book), U+2699 U+FE0F (gear).
const QList<TextRow>& rows()
{
    static const QList<TextRow> table{
        {QStringLiteral("ilahiler"), QStringLiteral("\U0001F3B5 \u0130lahiler"),
         QStringLiteral("\U0001F3B5 Worship Songs")},
        {QStringLiteral("ilahi_ara"), QStringLiteral("\u0130lahi veya söz ara..."),
         QStringLiteral("Search worship song or lyrics...")},
        {QStringLiteral("kutsal_kitap"), QStringLiteral("\U0001F4D6 Kutsal Kitap"),
         QStringLiteral("\U0001F4D6 Bible")},
        {QStringLiteral("ayet_ara"), QStringLiteral("Örn: Yuhanna 3:16..."),
         QStringLiteral("e.g., John 3:16...")},
        {QStringLiteral("calisma_alani"), QStringLiteral("\u2699\uFE0F Çalışma Alanı"),
         QStringLiteral("\u2699\uFE0F Workspace")},
        {QStringLiteral("hazirla_btn"), QStringLiteral("PPTX Sunumu Hazırla"),
         QStringLiteral("Prepare PPTX Presentation")},
        {QStringLiteral("hazirlaniyor"), QStringLiteral("Hazırlanıyor..."),
         QStringLiteral("Preparing...")},
        {QStringLiteral("uyari_baslik"), QStringLiteral("Uyarı"), QStringLiteral("Warning")},
        {QStringLiteral("uyari_mesaj"),
         QStringLiteral("Çalışma alanı boş! Lütfen önce ilahi veya ayet ekleyin."),
         QStringLiteral("Workspace is empty! Please add a song or verse first.")},
        {QStringLiteral("basarili_baslik"), QStringLiteral("Başarılı"), QStringLiteral("Success")},
        {QStringLiteral("basarili_mesaj"), QStringLiteral("Sunum masaüstüne kaydedildi!"),
         QStringLiteral("Presentation successfully saved to desktop!")},
        {QStringLiteral("hata_baslik"), QStringLiteral("Hata"), QStringLiteral("Error")},
        {QStringLiteral("hata_veri_yok"),
         QStringLiteral("data klasörü bulunamadı. Lütfen uygulamanın yanında 'data' "
                        "klasörünün olduğundan emin olun."),
         QStringLiteral("'data' folder not found. Please ensure the 'data' folder is next to the "
                        "executable.")},
        {QStringLiteral("tut_title"), QStringLiteral("Korivel - Kullanım Rehberi"),
         QStringLiteral("Korivel - User Guide")},
        {QStringLiteral("tut_text"), turkish_guide(), english_guide()},
        {QStringLiteral("tut_dont_show"), QStringLiteral("Açılışta bir daha gösterme"),
         QStringLiteral("Do not show again on startup")},
        {QStringLiteral("tut_contact"), QStringLiteral("Geliştiriciye Ulaş"),
         QStringLiteral("Contact Developer")},
        {QStringLiteral("tut_ok"), QStringLiteral("Tamam, Anladım"), QStringLiteral("Got it")},
    };
    // The table is static, so the reference stays valid after the return, and callers read the
    // rows without copying the list.
    return table;
}

// Texts of the features added beside the first table; same rules.
// U+21B5 is the return-key arrow, U+00B7 a middle dot.
const QList<TextRow>& feature_rows()
{
    // The markers are those of QString::arg(), and both texts of a row need the same ones, or a
    // value is lost in one language. For John 3:16-18, pasaj_ipucu with 3 as %2 ends in "3
    // verses". pasaj_ipucu_tek has its 1 written out and takes only %1, because English needs
    // "verse" there while Turkish keeps "ayet". In pasaj_cok_uzun, %2 is the limit that the
    // passage exceeds, not its own length. No digit may directly follow a marker: arg() reads up
    // to two digits, so "%12" would be marker 12, not marker 1 and a 2.
    static const QList<TextRow> table{
        // The hint under the verse field while it holds a Bible reference;
        // %1 is the passage ("John 3:16-18"), %2 a number of verses.
        {QStringLiteral("pasaj_ipucu"), QStringLiteral("\u21B5 %1 \u00B7 %2 ayet"),
         QStringLiteral("\u21B5 %1 \u00B7 %2 verses")},
        {QStringLiteral("pasaj_ipucu_tek"), QStringLiteral("\u21B5 %1 \u00B7 1 ayet"),
         QStringLiteral("\u21B5 %1 \u00B7 1 verse")},
        {QStringLiteral("pasaj_bulunamadi"), QStringLiteral("%1 \u00B7 bulunamadı"),
         QStringLiteral("%1 \u00B7 not found")},
        {QStringLiteral("pasaj_cok_uzun"),
         QStringLiteral("%1 \u00B7 %2 ayetten uzun, tek seferde eklenemez"),
         QStringLiteral("%1 \u00B7 over %2 verses, too long to add at once")},
        // Slide preview: the hover tip of its button, its window.
        {QStringLiteral("onizleme_ipucu"),
         QStringLiteral("Slayt önizlemesi (F5)\nSunumun slaytlarını dosya yazmadan gösterir."),
         QStringLiteral("Slide preview (F5)\nShows the slides of the presentation without "
                        "writing a file.")},
        {QStringLiteral("onizleme_baslik"), QStringLiteral("Korivel - Slayt Önizlemesi"),
         QStringLiteral("Korivel - Slide Preview")},
        {QStringLiteral("onizleme_sayi"), QStringLiteral("Slayt sayısı: %1 (kapanış dahil)"),
         QStringLiteral("Slides: %1 (closing slide included)")},
        {QStringLiteral("onizleme_kapanis"), QStringLiteral("Kapanış"),
         QStringLiteral("Closing slide")},
        // --- Service files and crash recovery ---
        {QStringLiteral("servis_kaydet_ipucu"), QStringLiteral("Servisi dosyaya kaydet (Ctrl+S)"),
         QStringLiteral("Save the service to a file (Ctrl+S)")},
        {QStringLiteral("servis_ac_ipucu"), QStringLiteral("Kayıtlı bir servisi aç (Ctrl+O)"),
         QStringLiteral("Open a saved service (Ctrl+O)")},
        {QStringLiteral("servis_kaydet_baslik"), QStringLiteral("Servisi Kaydet"),
         QStringLiteral("Save Service")},
        {QStringLiteral("servis_ac_baslik"), QStringLiteral("Servis Aç"),
         QStringLiteral("Open Service")},
        {QStringLiteral("servis_filtre"), QStringLiteral("Korivel servisleri (*.korivel)"),
         QStringLiteral("Korivel services (*.korivel)")},
        {QStringLiteral("servis_degistir_baslik"), QStringLiteral("Çalışma Alanı Değişecek"),
         QStringLiteral("Replace Workspace")},
        {QStringLiteral("servis_degistir_mesaj"),
         QStringLiteral("Çalışma alanındaki %1 öğenin yerine açılan servis gelecek. Devam "
                        "edilsin mi?"),
         QStringLiteral("The %1 entries in the workspace will be replaced by the opened "
                        "service. Continue?")},
        {QStringLiteral("kurtarma_baslik"), QStringLiteral("Çalışma Alanını Geri Getir"),
         QStringLiteral("Restore Workspace")},
        {QStringLiteral("kurtarma_mesaj"),
         QStringLiteral("Korivel geçen sefer düzgün kapanmadı. Son çalışma alanındaki %1 öğe "
                        "geri getirilsin mi?"),
         QStringLiteral("Korivel did not close normally last time. Bring back the %1 entries "
                        "of the last workspace?")},
        {QStringLiteral("servis_kaydedilemedi"), QStringLiteral("Servis kaydedilemedi:"),
         QStringLiteral("The service could not be saved:")},
        {QStringLiteral("servis_acilamadi"), QStringLiteral("Servis açılamadı:"),
         QStringLiteral("The service could not be opened:")},
        {QStringLiteral("servis_hata_bulunamadi"),
         QStringLiteral("Dosya ya da klasörü bulunamadı."),
         QStringLiteral("The file or its folder does not exist.")},
        {QStringLiteral("servis_hata_izin"), QStringLiteral("Bu dosya için izin yok."),
         QStringLiteral("Permission denied.")},
        {QStringLiteral("servis_hata_dosya_degil"),
         QStringLiteral("Bu bir dosya değil (bir klasör, boru ya da aygıt)."),
         QStringLiteral("This is not a file (it is a folder, a pipe or a device).")},
        {QStringLiteral("servis_hata_buyuk"),
         QStringLiteral("Dosya çok büyük: bir servis dosyası en çok %1 MB olabilir."),
         QStringLiteral("The file is too large: a service file holds at most %1 MB.")},
        {QStringLiteral("servis_hata_utf16"),
         QStringLiteral("Dosya UTF-16 ile kodlanmış; servis dosyaları UTF-8 olmalı."),
         QStringLiteral("The file is encoded as UTF-16; service files are UTF-8.")},
        {QStringLiteral("servis_hata_utf8"),
         QStringLiteral("Dosya geçerli UTF-8 metni değil (%1. bayt)."),
         QStringLiteral("The file is not valid UTF-8 text (byte %1).")},
        {QStringLiteral("servis_hata_json"), QStringLiteral("Dosya geçerli JSON değil (%1. bayt)."),
         QStringLiteral("The file is not valid JSON (byte %1).")},
        {QStringLiteral("servis_hata_bicim"),
         QStringLiteral("Bu bir Korivel servis dosyası değil."),
         QStringLiteral("This is not a Korivel service file.")},
        {QStringLiteral("servis_hata_surum"),
         QStringLiteral("Dosya Korivel'in daha yeni bir sürümüyle yazılmış (biçim sürümü %1); "
                        "bu sürüm en çok %2 sürümünü açabilir."),
         QStringLiteral("The file was written by a newer Korivel (format version %1); this "
                        "version opens up to version %2.")},
        {QStringLiteral("servis_hata_oge"),
         QStringLiteral("%1. öğede \"%2\" eksik ya da yanlış türde."),
         QStringLiteral("Entry %1: \"%2\" is missing or of the wrong type.")},
        {QStringLiteral("servis_hata_oge_nesne"), QStringLiteral("%1. öğe bir nesne değil."),
         QStringLiteral("Entry %1 is not an object.")},
        {QStringLiteral("servis_hata_cok_oge"),
         QStringLiteral("Dosyada %1 öğe var; bir servis en çok %2 öğe tutabilir."),
         QStringLiteral("The file holds %1 entries; a service holds at most %2.")},
        {QStringLiteral("servis_hata_karakter"),
         QStringLiteral("%1. öğenin \"%2\" alanında slaytta gösterilemeyen %3 denetim "
                        "karakteri var."),
         QStringLiteral("Entry %1: \"%2\" holds the control character %3, which no slide "
                        "can show.")},
        {QStringLiteral("servis_hata_disk_dolu"), QStringLiteral("Diskte yer kalmadı."),
         QStringLiteral("The disk is full.")},
        {QStringLiteral("servis_hata_salt_okunur"), QStringLiteral("Disk salt okunur."),
         QStringLiteral("The disk is read-only.")},
        {QStringLiteral("soru_evet"), QStringLiteral("Evet"), QStringLiteral("Yes")},
        {QStringLiteral("soru_hayir"), QStringLiteral("Hayır"), QStringLiteral("No")},
        // --- end of service files and crash recovery ---
        // --- song import ---
        {QStringLiteral("sarki_aktar_bicim_duz"), QStringLiteral("düz metin"),
         QStringLiteral("plain text")},
        {QStringLiteral("sarki_aktar_bicim_songselect"), QStringLiteral("SongSelect metni"),
         QStringLiteral("SongSelect text")},
        {QStringLiteral("sarki_aktar_bicim_bilinmiyor"), QStringLiteral("bilinmeyen biçim"),
         QStringLiteral("unknown format")},
        {QStringLiteral("sarki_aktar_kodlama_bom"), QStringLiteral("%1 (bayt sırası işaretiyle)"),
         QStringLiteral("%1 (byte-order mark)")},
        {QStringLiteral("sarki_aktar_kodlama_1254"),
         QStringLiteral("Windows-1254 (Türkçe) varsayıldı"),
         QStringLiteral("Windows-1254 (Turkish) assumed")},
        {QStringLiteral("sarki_aktar_kodlama_xml"), QStringLiteral("XML bildirimindeki kodlama"),
         QStringLiteral("encoding by the XML declaration")},
        {QStringLiteral("sarki_aktar_satir_yazildi"),
         QStringLiteral("%1: %2, %3: \"%4\"; bölüm: %5; söylenme sırası: %6 → %7"),
         QStringLiteral("%1: %2, %3: \"%4\"; sections: %5; sung: %6 → %7")},
        {QStringLiteral("sarki_aktar_satir_yazilacak"),
         QStringLiteral(
             "%1: %2, %3: \"%4\"; bölüm: %5; söylenme sırası: %6 → %7 (deneme: yazılmadı)"),
         QStringLiteral("%1: %2, %3: \"%4\"; sections: %5; sung: %6 → %7 (dry run: not written)")},
        {QStringLiteral("sarki_aktar_satir_ayni"),
         QStringLiteral("%1: \"%2\" atlandı: aynı ilahi zaten %3 dosyasında."),
         QStringLiteral("%1: \"%2\" skipped: the same song is already in %3.")},
        {QStringLiteral("sarki_aktar_satir_ayni_ccli"),
         QStringLiteral("%1: \"%2\" atlandı: CCLI numarası %3 zaten %4 dosyasında."),
         QStringLiteral("%1: \"%2\" skipped: CCLI number %3 is already in %4.")},
        {QStringLiteral("sarki_aktar_satir_hata"), QStringLiteral("%1: aktarılamadı: %2"),
         QStringLiteral("%1: not imported: %2")},
        {QStringLiteral("sarki_aktar_hata_yok"),
         QStringLiteral("böyle bir dosya ya da klasör yok."),
         QStringLiteral("no such file or folder.")},
        {QStringLiteral("sarki_aktar_hata_dosya_degil"),
         QStringLiteral("bu bir dosya değil (bir boru ya da aygıt)."),
         QStringLiteral("this is not a file (it is a pipe or a device).")},
        {QStringLiteral("sarki_aktar_hata_okuma"), QStringLiteral("okunamadı (%1)."),
         QStringLiteral("it could not be read (%1).")},
        {QStringLiteral("sarki_aktar_hata_buyuk"),
         QStringLiteral("dosya çok büyük: bir ilahi dosyası en çok %1 MB olabilir."),
         QStringLiteral("the file is too large: a song file holds at most %1 MB.")},
        {QStringLiteral("sarki_aktar_hata_metin_degil"),
         QStringLiteral("dosya metin değil (ikili veri)."),
         QStringLiteral("the file is not text (binary data).")},
        {QStringLiteral("sarki_aktar_hata_xml"), QStringLiteral("XML bozuk (%1. satır): %2"),
         QStringLiteral("the XML is not well-formed (line %1): %2")},
        {QStringLiteral("sarki_aktar_hata_varlik"),
         QStringLiteral("XML varlıkları izin verilenden uzun metne açılıyor."),
         QStringLiteral("the XML entities expand to more text than is allowed.")},
        {QStringLiteral("sarki_aktar_hata_derin"),
         QStringLiteral("XML çok derin iç içe (en çok %1 düzey)."),
         QStringLiteral("the XML is nested too deeply (at most %1 levels).")},
        {QStringLiteral("sarki_aktar_hata_cok_oge"),
         QStringLiteral("XML'de çok fazla öğe var (en çok %1)."),
         QStringLiteral("the XML holds too many elements (at most %1).")},
        {QStringLiteral("sarki_aktar_hata_ilahi_degil"),
         QStringLiteral("bu bir ilahi dosyası değil (kök öğe: %1)."),
         QStringLiteral("this is not a song file (root element: %1).")},
        {QStringLiteral("sarki_aktar_hata_bos"), QStringLiteral("ilahide hiç söz yok."),
         QStringLiteral("the song has no lyrics.")},
        {QStringLiteral("sarki_aktar_hata_uzun"),
         QStringLiteral("sözler söylenme sırasıyla çok uzun."),
         QStringLiteral("the lyrics in sung order are too long.")},
        {QStringLiteral("sarki_aktar_hata_klasor"),
         QStringLiteral("ilahi klasörü kullanılamıyor (%1)."),
         QStringLiteral("the song folder cannot be used (%1).")},
        {QStringLiteral("sarki_aktar_hata_disk_dolu"),
         QStringLiteral("diskte yer kalmadı; bu ilahi yazılmadı."),
         QStringLiteral("the disk is full; this song was not written.")},
        {QStringLiteral("sarki_aktar_hata_salt_okunur"),
         QStringLiteral("ilahi klasörü salt okunur."),
         QStringLiteral("the song folder is read-only.")},
        {QStringLiteral("sarki_aktar_hata_izin"), QStringLiteral("ilahi klasörüne yazma izni yok."),
         QStringLiteral("no permission to write into the song folder.")},
        {QStringLiteral("sarki_aktar_hata_yazma"), QStringLiteral("yazılamadı (%1)."),
         QStringLiteral("it could not be written (%1).")},
        {QStringLiteral("sarki_aktar_hata_geri_okuma"),
         QStringLiteral("yazılacak dosya geri okunduğunda aynı başlığı ve sözleri vermedi."),
         QStringLiteral("the song file would not read back with the same title and lyrics.")},
        {QStringLiteral("sarki_aktar_not_sira_eksik"),
         QStringLiteral("sıra, olmayan bir bölümü anıyor: %1 (atlandı)"),
         QStringLiteral("the order names a section that does not exist: %1 (passed over)")},
        {QStringLiteral("sarki_aktar_not_sirada_yok"),
         QStringLiteral("%1 bölümü sırada yok; söylenmiyor"),
         QStringLiteral("section %1 is not in the order and is not sung")},
        {QStringLiteral("sarki_aktar_not_bos_bolum"), QStringLiteral("boş bölüm atlandı: %1"),
         QStringLiteral("empty section left out: %1")},
        {QStringLiteral("sarki_aktar_not_gizli_satir"),
         QStringLiteral("\".\" ya da \"[\" ile başlayan satır slaytta görünmeyecek: %1"),
         QStringLiteral("a line that begins with \".\" or \"[\" will not show on slides: %1")},
        {QStringLiteral("sarki_aktar_not_denetim"),
         QStringLiteral("%1 denetim karakteri çıkarıldı"),
         QStringLiteral("%1 control characters removed")},
        {QStringLiteral("sarki_aktar_ozet"),
         QStringLiteral("Aktarılan: %1, yinelenen: %2, başarısız: %3."),
         QStringLiteral("Imported: %1, duplicates: %2, failed: %3.")},
        {QStringLiteral("sarki_aktar_ozet_deneme"),
         QStringLiteral(
             "Deneme, hiçbir şey yazılmadı. Aktarılacak: %1, yinelenen: %2, başarısız: %3."),
         QStringLiteral("Dry run, nothing written. Would import: %1, duplicates: %2, failed: %3.")},
        {QStringLiteral("sarki_aktar_kullanim"),
         QStringLiteral(
             "Kullanım: korivel-import songs [--data KLASÖR] [--dry-run] [--replace] "
             "DOSYA|KLASÖR...\n"
             "OpenLyrics, OpenSong, ChordPro ve düz metin (SongSelect dahil) ilahileri "
             "KLASÖR/ilahiler klasörüne ilahi dosyası olarak yazar; bölümler söylendikleri sırayla "
             "yazılır.\n"
             "  --data KLASÖR  veri klasörü (varsayılan: programın yanındaki data klasörü)\n"
             "  --dry-run      okur ve bildirir, hiçbir şey yazmaz\n"
             "  --replace      aynı adlı dosyanın yerine yazar (yoksa adın sonuna (2), (3)... "
             "eklenir)\n"
             "Bir klasör verilirse içindeki dosyaların hepsi okunur (alt klasörler okunmaz).\n"
             "Örnek: korivel-import songs --dry-run ~/Belgeler/ilahiler"),
         QStringLiteral(
             "Usage: korivel-import songs [--data FOLDER] [--dry-run] [--replace] FILE|FOLDER...\n"
             "Writes OpenLyrics, OpenSong, ChordPro and plain-text (SongSelect too) songs as song "
             "files into FOLDER/ilahiler, their sections in the order they are sung.\n"
             "  --data FOLDER  the data folder (default: the data folder beside the program)\n"
             "  --dry-run      read and report, write nothing\n"
             "  --replace      replace a file of the same name (else (2), (3)... is added to the "
             "name)\n"
             "A folder given means every file in it (not in its subfolders).\n"
             "Example: korivel-import songs --dry-run ~/Documents/songs")},
        {QStringLiteral("sarki_aktar_hata_secenek"), QStringLiteral("Bilinmeyen seçenek: %1"),
         QStringLiteral("Unknown option: %1")},
        {QStringLiteral("sarki_aktar_hata_deger"), QStringLiteral("%1 bir klasör adı ister."),
         QStringLiteral("%1 needs a folder.")},
        {QStringLiteral("sarki_aktar_hata_girdi_yok"),
         QStringLiteral("Hiç dosya ya da klasör verilmedi."),
         QStringLiteral("No file or folder was given.")},
        // --- end of song import ---
    };
    // Values put into these texts, such as titles and file names, can contain a "%2" of their own.
    // Chained calls, arg(a).arg(b), would then write b into the middle of a, whereas arg(a, b)
    // fills both in one pass. The reasons that start in lower case are worded to read on after a
    // colon: "%1: not imported: %2" with "the song has no lyrics." as %2 makes one sentence. A new
    // reason of that sort should start in lower case too, in both languages.
    return table;
}

// Turns rows of two texts into two maps of one text each. The row soru_evet, "Evet", "Yes" becomes
// result["tr"]["soru_evet"] == "Evet" and result["en"]["soru_evet"] == "Yes". One loop fills both
// maps, so they end up with the same keys whatever the rows hold. An empty list still gives both
// languages, each with an empty map.
LangData table_of(const QList<TextRow>& rows)
{
    TextMap tr;
    TextMap en;
    // Here rows is the parameter, which hides the function rows() inside this body. That is what
    // lets the same loop serve either table.
    for (const TextRow& row : rows) {
        // insert() replaces the text of a key that is already there. If a key stood in two rows,
        // the later row would win in both languages without any message, and the maps would be one
        // entry shorter than the list from keys_of(), which keeps duplicates.
        tr.insert(row.key, row.tr);
        en.insert(row.key, row.en);
    }
    // The outer braces are the map of languages and each inner pair is one language code with its
    // texts. These two codes are the ones a caller has to look up with; value() with any other
    // code gives an empty map, and so empty texts. Copying tr and en into the result is cheap,
    // because Qt maps share their data until one of them is changed.
    return {{QStringLiteral("tr"), tr}, {QStringLiteral("en"), en}};
}

// Needed because the maps cannot give the written order back: a QMap sorts by key. In the first
// table the rows start with "ilahiler", but its maps start with "ayet_ara". Duplicates are not
// removed, so comparing the length of this list with the size of a map from table_of() shows
// whether a key was used twice.
QStringList keys_of(const QList<TextRow>& rows)
{
    QStringList list;
    for (const TextRow& row : rows)
        list << row.key;
    return list;
}

} // namespace

// Returned by value and built again on each call, so a caller may change its copy without touching
// the table or another caller's copy. Since each call walks the whole table, code that looks texts
// up often should keep the result instead of calling this for each text.
LangData make_lang_data()
{
    return table_of(rows());
}

// The reference is to a list that is built once and stays valid until the program's static objects
// are destroyed. An index into it is the row's place in the table, so index 0 is "ilahiler" and
// index 17 is "tut_ok".
const QStringList& text_keys()
{
    // The first call here also builds the table in rows() if nothing has done so yet. Both are
    // function-local statics, so it does not matter whether text_keys() or make_lang_data() is
    // called first.
    static const QStringList keys = keys_of(rows());
    return keys;
}

// Kept as a result of its own instead of being merged into make_lang_data(), so the first table
// stays at its fixed set of keys. Whoever looks up a text must therefore ask both. A key present
// in both tables would show the text of whichever is asked first, which is why a new key here must
// not already be in rows().
LangData make_feature_texts()
{
    return table_of(feature_rows());
}

// Follows the rows of feature_rows(), so texts of one feature stay next to each other as they were
// written: the list starts with "pasaj_ipucu", whereas the sorted maps of make_feature_texts()
// start with "kurtarma_baslik". A row added to feature_rows() appears here and in the maps without
// any further change.
const QStringList& feature_text_keys()
{
    // Copies the keys only once. The strings share their data with the table, so the list costs
    // little beyond its own array, and later calls only hand out the reference.
    static const QStringList keys = keys_of(feature_rows());
    return keys;
}
