/*
 * Supplies the program's texts in Turkish and English from one table, in which a row holds a key
 * and both wordings. The table is built at the first call that needs it and then kept.
 * make_lang_data() splits it into one map per language, and text_keys() gives the keys alone, in
 * table order. As both maps are filled from the same rows, a key cannot be in one language and
 * missing from the other. Markers such as %1 are stored as typed; nothing here fills them in.
 */
#include "app/lang_data.h"

namespace {

// One row of the table, filled by position as {key, Turkish, English}. All three members are
// QString, so the compiler does not notice two texts in the wrong order: the Turkish map would
// then hold the English words. A row with its last text left out can compile too, and its English
// is then an empty QString, which table_of() stores like any other text.
struct TextRow {
    // The name the code asks for, never translated and the same for both languages. It is matched
    // as plain text, so a renamed key must be renamed wherever it is spelled out:
    // file_error_text_key() returns "dosya_hata_yok", "dosya_hata_izin" and four more that have to
    // stand in this table letter for letter. Nothing checks this when compiling, nor that a key is
    // entered just once; a key entered twice would also stand twice in text_keys().
    QString key;
    // The Turkish wording. A marker's number says which value it takes, not where it stands, so
    // both languages must give a number the same meaning even when their word order differs. In
    // "liste_eklendi" %1 is the lines added and %2 the lines pasted: with 3 and 5 the Turkish text
    // begins "5 satırdan 3 tanesi" and the English one "3 of 5 lines". Renumbering the markers
    // from left to right in one language would swap the two counts there.
    QString tr;
    // The English wording, with the same marker numbers as the Turkish one. Some English rows also
    // carry a choice in braces, as in "%1{ verse| verses} written to %2.", where the Turkish row
    // needs none because its noun does not change after a number. QString::arg() leaves braces and
    // the bar alone and so does this table, so such a text needs a further step before it is
    // shown. The space belongs to the choice: it stands inside the braces, before the word.
    QString en;
};

// Lines 2 and 7 are empty; no line feed after the last line.
QString turkish_guide()
{
    // The compiler joins the pieces with nothing between them, so a line break comes only from
    // "\n" and a sentence split over two pieces needs its space at the split: "adını " and
    // "değiştirin." would otherwise run together. The 14 pieces here make 12 lines. The quoted
    // names repeat words of other rows, 'PPTX Sunumu Hazırla' of "hazirla_btn" and 'Çalışma Alanı'
    // of "calisma_alani"; when one of those labels changes, the guide must be changed by hand.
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

QString english_guide()
{
    // Here one piece is one line, so each piece but the last ends in "\n". 'Workspace' and
    // 'Prepare PPTX Presentation' repeat the English words of "calisma_alani" and "hazirla_btn"
    // and have to follow them. 'data/ilahiler' is a folder on the disk and not a word of the
    // interface, which is why it stays Turkish in the English text.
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
    // Built once, when make_lang_data() or text_keys() first asks for it, and never changed
    // afterwards; being const, it can be handed out by reference. Row order has no effect on a
    // lookup by key, but it is the order of text_keys(), so a row put in the middle moves the keys
    // behind it. A symbol above U+FFFF takes two QString units: "\U0001F3B5 Worship Songs" has a
    // length of 16, which is 2 for the note, 1 for the space and 13 for the words.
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
        // The texts of the features that came after the first 18 keys, same
        // rules. U+21B5 is the return-key arrow, U+00B7 a middle dot.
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
        // The words of a file operation's failure by its kind, to stand inside a
        // sentence (after a colon or in brackets): lower case, no full stop.
        {QStringLiteral("dosya_hata_yok"),
         QStringLiteral("dosya ya da klasörü yok"),
         QStringLiteral("the file or its folder does not exist")},
        {QStringLiteral("dosya_hata_izin"),
         QStringLiteral("erişim izni yok"),
         QStringLiteral("permission is denied")},
        {QStringLiteral("dosya_hata_dosya_degil"),
         QStringLiteral("bu bir dosya değil (bir klasör, boru ya da aygıt)"),
         QStringLiteral("this is not a file (it is a folder, a pipe or a device)")},
        {QStringLiteral("dosya_hata_var"),
         QStringLiteral("bu adda bir dosya zaten var"),
         QStringLiteral("a file of that name already exists")},
        {QStringLiteral("dosya_hata_disk_dolu"),
         QStringLiteral("diskte yer kalmadı"),
         QStringLiteral("the disk is full")},
        {QStringLiteral("dosya_hata_salt_okunur"),
         QStringLiteral("disk salt okunur"),
         QStringLiteral("the disk is read-only")},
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
        // The exact reason of a file that could not be read or written; %1: the
        // words of dosya_hata_* or the system's own.
        {QStringLiteral("servis_hata_neden"),
         QStringLiteral("Neden: %1."),
         QStringLiteral("Reason: %1.")},
        {QStringLiteral("soru_evet"), QStringLiteral("Evet"), QStringLiteral("Yes")},
        {QStringLiteral("soru_hayir"), QStringLiteral("Hayır"), QStringLiteral("No")},
        // --- end of service files and crash recovery ---
        // --- Own texts, undo, start-up, service words, accessible names ---
        // The dialog of an own text entry (title and text), its button and errors.
        {QStringLiteral("metin_ekle_ipucu"),
         QStringLiteral("Kendi metninizi ekleyin (Ctrl+T)\nDuyuru, dua, henüz kütüphanede olmayan "
                        "bir ilahi..."),
         QStringLiteral("Add your own text (Ctrl+T)\nAn announcement, a prayer, a song not yet in "
                        "the library...")},
        {QStringLiteral("metin_ekle_baslik"), QStringLiteral("Metin Ekle"),
         QStringLiteral("Add Text")},
        {QStringLiteral("metin_duzenle_baslik"), QStringLiteral("Metni Düzenle"),
         QStringLiteral("Edit Text")},
        {QStringLiteral("metin_baslik_etiket"),
         QStringLiteral("Başlık (slaytların altında görünür):"),
         QStringLiteral("Title (shown at the foot of the slides):")},
        {QStringLiteral("metin_metin_etiket"), QStringLiteral("Metin:"), QStringLiteral("Text:")},
        // %1: metin_kural_satir_N, N the lines per slide.
        {QStringLiteral("metin_kural"),
         QStringLiteral("Bir slayta %1 sığar; [ ya da . ile başlayan satırlar slayta konmaz."),
         QStringLiteral("One slide holds %1; lines that start with [ or . are left off the "
                        "slides.")},
        {QStringLiteral("metin_ekle_dugme"), QStringLiteral("Ekle"), QStringLiteral("Add")},
        {QStringLiteral("metin_kaydet_dugme"), QStringLiteral("Kaydet"), QStringLiteral("Save")},
        {QStringLiteral("metin_vazgec_dugme"), QStringLiteral("Vazgeç"), QStringLiteral("Cancel")},
        {QStringLiteral("metin_hata_baslik_bos"), QStringLiteral("Başlık boş olamaz."),
         QStringLiteral("The title cannot be empty.")},
        {QStringLiteral("metin_hata_metin_bos"), QStringLiteral("Metin boş olamaz."),
         QStringLiteral("The text cannot be empty.")},
        // %1: the character as U+XXXX.
        {QStringLiteral("metin_hata_baslik_karakter"),
         QStringLiteral("Başlıkta slaytta gösterilemeyen %1 denetim karakteri var."),
         QStringLiteral("The title holds the control character %1, which no slide can show.")},
        {QStringLiteral("metin_hata_metin_karakter"),
         QStringLiteral("Metinde slaytta gösterilemeyen %1 denetim karakteri var."),
         QStringLiteral("The text holds the control character %1, which no slide can show.")},
        // %1: the most characters a title or text may hold.
        {QStringLiteral("metin_hata_uzun"),
         QStringLiteral("Bu çok uzun: en çok %1 karakter olabilir."),
         QStringLiteral("This is too long: at most %1 characters.")},
        // The line in the workspace header after a save; %1 is the file name.
        {QStringLiteral("servis_kaydedildi"), QStringLiteral("\u2713 Kaydedildi: %1"),
         QStringLiteral("\u2713 Saved: %1")},
        // The settings folder takes no file: no lock, no recovery file.
        {QStringLiteral("kurtarma_yok_baslik"), QStringLiteral("Kurtarma Kapalı"),
         QStringLiteral("Recovery Off")},
        {QStringLiteral("kurtarma_yok_mesaj"),
         QStringLiteral("Korivel ayarlar klasörüne (%1) yazamıyor. Korivel çalışır, ama "
                        "beklenmedik bir kapanıştan sonra çalışma alanı geri getirilemez."),
         QStringLiteral("Korivel cannot write into its settings folder (%1). Korivel works, but "
                        "after an unexpected close the workspace cannot be brought back.")},
        // The first line of a service-file error, in the operator's words;
        // the technical words follow on the next line.
        {QStringLiteral("servis_ozet_bulunamadi"),
         QStringLiteral("Korivel bu dosyayı bulamıyor; taşınmış ya da silinmiş olabilir."),
         QStringLiteral("Korivel cannot find this file; it may have been moved or deleted.")},
        {QStringLiteral("servis_ozet_klasor_yok"),
         QStringLiteral("Kaydedilecek klasör yok; başka bir yer seçin."),
         QStringLiteral("The folder to save into does not exist; choose another place.")},
        {QStringLiteral("servis_ozet_izin_ac"),
         QStringLiteral("Korivel'in bu dosyayı okuma izni yok."),
         QStringLiteral("Korivel is not allowed to read this file.")},
        {QStringLiteral("servis_ozet_izin_kaydet"),
         QStringLiteral("Korivel'in buraya kaydetme izni yok; başka bir yer seçin."),
         QStringLiteral("Korivel is not allowed to save here; choose another place.")},
        {QStringLiteral("servis_ozet_buyuk"),
         QStringLiteral("Bu dosya bir servis dosyası olamayacak kadar büyük."),
         QStringLiteral("This file is too large to be a Korivel service file.")},
        {QStringLiteral("servis_ozet_bozuk_satir"), QStringLiteral("Dosya %1. satırda bozuk."),
         QStringLiteral("The file is damaged at line %1.")},
        {QStringLiteral("servis_ozet_bozuk_oge"), QStringLiteral("Dosya %1. öğede bozuk."),
         QStringLiteral("The file is damaged at entry %1.")},
        {QStringLiteral("servis_ozet_yeni"),
         QStringLiteral("Bu servis Korivel'in daha yeni bir sürümüyle kaydedilmiş; açmak için "
                        "Korivel'i güncelleyin."),
         QStringLiteral("This service was saved by a newer version of Korivel; update Korivel to "
                        "open it.")},
        {QStringLiteral("servis_ozet_cok_oge"),
         QStringLiteral("Bu servis Korivel'in açabileceğinden çok öğe tutuyor."),
         QStringLiteral("This service holds more entries than Korivel can open.")},
        {QStringLiteral("servis_ozet_karakter"),
         QStringLiteral("%1. öğe slaytta gösterilemeyen bir karakter tutuyor; o öğeyi düzeltin "
                        "ya da kaldırın."),
         QStringLiteral("Entry %1 holds a character no slide can show; correct or remove that "
                        "entry.")},
        {QStringLiteral("servis_ozet_disk_dolu"),
         QStringLiteral("Diskte biraz yer açıp yeniden deneyin."),
         QStringLiteral("Make some room on the disk and try again.")},
        {QStringLiteral("servis_ozet_salt_okunur"),
         QStringLiteral("Başka bir diskte bir yer seçin."),
         QStringLiteral("Choose a place on another disk.")},
        {QStringLiteral("servis_ozet_okunamadi"), QStringLiteral("Dosya okunamadı."),
         QStringLiteral("The file could not be read.")},
        {QStringLiteral("servis_ozet_yazilamadi"), QStringLiteral("Dosya yazılamadı."),
         QStringLiteral("The file could not be written.")},
        // Accessible names and descriptions of the buttons that show an icon
        // or a sign instead of words.
        {QStringLiteral("erisim_kaydet_ad"), QStringLiteral("Servisi kaydet"),
         QStringLiteral("Save service")},
        {QStringLiteral("erisim_kaydet_aciklama"),
         QStringLiteral("Çalışma alanını bir servis dosyasına kaydeder (Ctrl+S)."),
         QStringLiteral("Saves the workspace to a service file (Ctrl+S).")},
        {QStringLiteral("erisim_ac_ad"), QStringLiteral("Servis aç"),
         QStringLiteral("Open service")},
        {QStringLiteral("erisim_ac_aciklama"),
         QStringLiteral("Kayıtlı bir servis dosyasını çalışma alanına açar (Ctrl+O)."),
         QStringLiteral("Opens a saved service file into the workspace (Ctrl+O).")},
        {QStringLiteral("erisim_onizleme_ad"), QStringLiteral("Slayt önizlemesi"),
         QStringLiteral("Slide preview")},
        {QStringLiteral("erisim_onizleme_aciklama"),
         QStringLiteral("Sunumun slaytlarını dosya yazmadan gösterir (F5)."),
         QStringLiteral("Shows the slides of the presentation without writing a file (F5).")},
        {QStringLiteral("erisim_metin_ad"), QStringLiteral("Metin ekle"),
         QStringLiteral("Add text")},
        {QStringLiteral("erisim_metin_aciklama"),
         QStringLiteral("Çalışma alanına kendi başlığınız ve metninizle bir öğe ekler (Ctrl+T)."),
         QStringLiteral("Adds an entry with your own title and text to the workspace (Ctrl+T).")},
        {QStringLiteral("erisim_yardim_ad"), QStringLiteral("Kullanım rehberi"),
         QStringLiteral("User guide")},
        {QStringLiteral("erisim_yardim_aciklama"), QStringLiteral("Kullanım rehberini açar."),
         QStringLiteral("Opens the user guide.")},
        {QStringLiteral("erisim_dil_ad"), QStringLiteral("\u0130ngilizce arayüz"),
         QStringLiteral("English interface")},
        {QStringLiteral("erisim_dil_aciklama"),
         QStringLiteral("Açıkken arayüz \u0130ngilizce, kapalıyken Türkçedir."),
         QStringLiteral("When on, the interface is in English; when off, in Turkish.")},
        {QStringLiteral("erisim_sil_ad"), QStringLiteral("Kaldır"), QStringLiteral("Remove")},
        {QStringLiteral("erisim_sil_aciklama"),
         QStringLiteral("Bu öğeyi çalışma alanından kaldırır (Delete)."),
         QStringLiteral("Removes this entry from the workspace (Delete).")},
        // --- end of own texts, undo, start-up, service words, accessible names ---
        // --- closing with unsaved work, the desktop folder, own edits of songs and verses,
        //     lines left off the slides, row tips, a second Korivel ---
        {QStringLiteral("kapat_soru_baslik"), QStringLiteral("Kaydedilmemiş Değişiklikler"),
         QStringLiteral("Unsaved Changes")},
        {QStringLiteral("kapat_soru_mesaj"),
         QStringLiteral("Çalışma alanı son açılan, kaydedilen ya da kurtarılan servisten farklı. "
                        "Kapatmadan önce kaydedilsin mi?"),
         QStringLiteral("The workspace differs from the service last opened, saved or recovered. "
                        "Save it before closing?")},
        {QStringLiteral("kapat_kaydet"), QStringLiteral("Kaydet"), QStringLiteral("Save")},
        {QStringLiteral("kapat_kaydetmeden"), QStringLiteral("Kaydetmeden Kapat"),
         QStringLiteral("Close Without Saving")},
        {QStringLiteral("kapat_vazgec"), QStringLiteral("Vazgeç"), QStringLiteral("Cancel")},
        // %1: the folders looked for, one per line.
        {QStringLiteral("masaustu_bulunamadi"),
         QStringLiteral("Masaüstü klasörü bulunamadı. Bakılan yerler:\n%1"),
         QStringLiteral("No desktop folder was found. Looked for:\n%1")},
        {QStringLiteral("duzenlendi_ad"), QStringLiteral("Bu servis için düzenlendi"),
         QStringLiteral("Edited for this service")},
        {QStringLiteral("duzenlendi_aciklama"),
         QStringLiteral("Bu öğenin metni yalnızca bu servis için değiştirildi; kütüphanedeki "
                        "dosya değişmedi. Ctrl+Z değişikliği geri alır."),
         QStringLiteral("This entry's text was changed for this service only; the library file "
                        "is unchanged. Ctrl+Z takes the change back.")},
        // %1: the lines, separated by "; ".
        {QStringLiteral("gizli_satirlar"), QStringLiteral("Slaytlarda gösterilmeyecek: %1"),
         QStringLiteral("Not shown on the slides: %1")},
        {QStringLiteral("gizli_satirlar_degisen"), QStringLiteral("Slaytlarda değişecek: %1"),
         QStringLiteral("Changed on the slides: %1")},
        // %1: the line's number, %2: its beginning.
        {QStringLiteral("gizli_nokta"), QStringLiteral("%1. satır \"%2\" (\".\" ile başlıyor)"),
         QStringLiteral("line %1 \"%2\" (begins with \".\")")},
        {QStringLiteral("gizli_kose"), QStringLiteral("%1. satır \"%2\" (\"[\" ile başlıyor)"),
         QStringLiteral("line %1 \"%2\" (begins with \"[\")")},
        {QStringLiteral("gizli_egik"), QStringLiteral("%1. satır \"%2\" (\"//\" silinir)"),
         QStringLiteral("line %1 \"%2\" (\"//\" is removed)")},
        {QStringLiteral("gizli_daha"), QStringLiteral("ve %1 satır daha"),
         QStringLiteral("and %1 more lines")},
        {QStringLiteral("ipucu_dosya"), QStringLiteral("Dosya: %1"), QStringLiteral("File: %1")},
        {QStringLiteral("ikinci_korivel"),
         QStringLiteral("Başka bir Korivel de açık; bu pencere kendi kurtarma dosyasını tutar."),
         QStringLiteral("Another Korivel is open; this window keeps its own recovery file.")},
        {QStringLiteral("sunum_baskasi_yazmisti"),
         QStringLiteral("Bu dosyayı bir dakika içinde başka bir Korivel yazmıştı; onun sunumu "
                        "bununla değiştirildi."),
         QStringLiteral("Another Korivel had written this file less than a minute before; its "
                        "presentation was replaced by this one.")},
        // --- end of closing, the desktop folder, own edits, hidden lines, row tips ---
        // --- korivel-import: bringing Bibles (and songs) in from outside formats ---
        // The help of the program; %1 is the program's name.
        {QStringLiteral("ice_aktar_yardim"),
         QStringLiteral(
             "Kullanım:\n"
             "  %1 bible [--second] [--names tr|en|source] [--data KLASÖR] [--dry-run]\n"
             "           [--keep-verse-digits|--drop-verse-digits] KAYNAK...\n"
             "  %1 songs [--data KLASÖR] [--dry-run] [--replace] [--no-chorus-repeat] "
             "DOSYA|KLASÖR...\n"
             "  %1 sword-modules\n"
             "  %1 --help\n"
             "\n"
             "bible: bir Kutsal Kitap çevirisini Korivel'in ayet dosyasına "
             "(data/kutsal_kitap.json) aktarır.\n"
             "  KAYNAK bir Zefania XML, OSIS XML ya da USFM dosyası, bir Kutsal Kitap tutan bir "
             "klasör ya da .zip\n"
             "  arşivi (tek bir XML dosyası ya da her biri bir kitap olan USFM dosyaları) ya da "
             "kurulu bir SWORD\n"
             "  modülü için sword:MODÜL olabilir. Biçim dosyanın içeriğinden anlaşılır; "
             "kodlamasını belirtmeyen\n"
             "  ve UTF-8 olmayan bir dosya Windows-1254 (Türkçe) olarak okunur.\n"
             "  --names tr      kitap adları Türkçe (\"Yuhanna\")\n"
             "  --names en      kitap adları İngilizce (\"John\")\n"
             "  --names source  kitap adları dosyadaki gibi\n"
             "                  (varsayılan: metnin dili Türkçeyse Türkçe, değilse İngilizce;\n"
             "                  deuterokanonik kitaplar da adlarıyla yazılır: Tobit, Sirak...)\n"
             "  --data KLASÖR   ayet dosyasının klasörü (varsayılan: programın yanındaki data "
             "klasörü;\n"
             "                  kurulu Korivel'de ~/.local/share/korivel/data)\n"
             "  --dry-run       okur ve bildirir, hiçbir şey yazmaz\n"
             "  Ayet içinde büyük harften önce tek başına duran rakamlar (şiir satırı numaraları:\n"
             "  \"RAB çobanımdır, 2 Eksiğim olmaz.\") 100 ya da daha çok ayette varsa satır sonu "
             "olur.\n"
             "  --keep-verse-digits  bu rakamları metinde bırakır\n"
             "  --drop-verse-digits  bu rakamları daha az ayette olsalar da satır sonu yapar\n"
             "  Rapor eksik kitapları, bölümleri ve ayetleri, onarılan ayet birleşimlerini "
             "(\"-15 ...\") bildirir.\n"
             "  İki kaynak aynı ayeti verirse hiçbir şey yazılmaz (ayet dosyası tek çeviri "
             "tutar).\n"
             "  Önceki ayet dosyası kutsal_kitap-YYYYAAGG-SSDDss.json.bak olarak saklanır; "
             "eski yedekler silinmez.\n"
             "  Korivel yeni ayetleri bir sonraki açılışında gösterir.\n"
             "\n"
             "songs: OpenLyrics, OpenSong, ChordPro ve düz metin (SongSelect dahil) ilahileri "
             "data/ilahiler klasörüne\n"
             "  ilahi dosyası olarak yazar; bölümler söylendikleri sırayla yazılır. Bir klasör "
             "verilirse içindeki\n"
             "  dosyaların hepsi, alt klasörleriyle birlikte okunur (gizli klasörler atlanır). "
             "Aynı ilahi ya da aynı CCLI\n"
             "  numarası atlanır. Aynı dosyadan yeniden aktarılan aynı başlıklı ilahi eskisinin "
             "yerine yazılır;\n"
             "  eskisi data/ilahiler_yedek klasöründe saklanır.\n"
             "  PowerPoint sunuları (.pptx) ilahilerini verir: her slayt başlığı (Korivel'in "
             "sunularında alt bilgi) bir ilahi.\n"
             "  --replace       aynı adlı dosyanın yerine yazar (yoksa adın sonuna (2), (3)... "
             "eklenir)\n"
             "  --no-chorus-repeat  bir kez yazılmış nakaratı her kıtadan sonra tekrarlamaz, "
             "ChordPro'daki\n"
             "                  {c: Nakarat} işaretlerine nakarat koymaz\n"
             "  Düz metin ilahi, kilisede yazıldığı gibi:\n"
             "    Yüce Tanrı Sana Şükür\n"
             "\n"
             "    1.\n"
             "    Yüce Tanrı sana şükür\n"
             "    Her nefeste sana övgü\n"
             "\n"
             "    Nakarat:\n"
             "    Şükür, şükür, Rab'be şükür\n"
             "\n"
             "    2.\n"
             "    Lütfun her sabah yenidir\n"
             "  \"1.\", \"2)\", \"Nakarat\", \"Koro\", \"Köprü\", \"Son\" birer bölüm adıdır, "
             "slaytta görünmez;\n"
             "  nakarat her kıtadan sonra söylenir (1. kıta, nakarat, 2. kıta, nakarat).\n"
             "\n"
             "sword-modules: kurulu SWORD modüllerini listeler (/usr/share/sword, ~/.sword, "
             "SWORD_PATH).\n"
             "\n"
             "Çıkış durumu: 0 dosya yazıldı (ya da --dry-run ile yazılacaktı), 1 hiçbir şey "
             "aktarılamadı, 2 yanlış kullanım.\n"
             "\n"
             "Örnek:\n"
             "  %1 bible --names tr --dry-run incil.xml\n"
             "  %1 bible sword:engWEB2015eb\n"
             "  %1 songs --dry-run ~/Belgeler/ilahiler"),
         QStringLiteral(
             "Usage:\n"
             "  %1 bible [--second] [--names tr|en|source] [--data FOLDER] [--dry-run]\n"
             "           [--keep-verse-digits|--drop-verse-digits] SOURCE...\n"
             "  %1 songs [--data FOLDER] [--dry-run] [--replace] [--no-chorus-repeat] "
             "FILE|FOLDER...\n"
             "  %1 sword-modules\n"
             "  %1 --help\n"
             "\n"
             "bible: brings a Bible translation into Korivel's verse file "
             "(data/kutsal_kitap.json).\n"
             "  SOURCE is a Zefania XML, OSIS XML or USFM file, a folder or .zip archive "
             "holding one Bible\n"
             "  (one XML file, or USFM files of one book each), or sword:MODULE for an "
             "installed SWORD module.\n"
             "  The format is told by the file's content; a file that names no encoding and "
             "is not UTF-8\n"
             "  is read as Windows-1254 (Turkish).\n"
             "  --names tr      Turkish book names (\"Yuhanna\")\n"
             "  --names en      English book names (\"John\")\n"
             "  --names source  book names as the file gives them\n"
             "                  (default: Turkish when the text is Turkish, otherwise English;\n"
             "                  deuterocanonical books get their names too: Tobit, Sirach...)\n"
             "  --data FOLDER   the folder of the verse file (default: the data folder beside "
             "the program;\n"
             "                  ~/.local/share/korivel/data for an installed Korivel)\n"
             "  --dry-run       read and report, write nothing\n"
             "  Lone digits standing before a capital letter inside a verse (a poem's line "
             "numbers:\n"
             "  \"RAB çobanımdır, 2 Eksiğim olmaz.\") become line breaks when 100 verses or more "
             "show them.\n"
             "  --keep-verse-digits  keep these digits in the text\n"
             "  --drop-verse-digits  make them line breaks even in fewer verses\n"
             "  The report names missing books, chapters and verses, and the bridges mended "
             "(\"-15 ...\").\n"
             "  When two sources give the same verse nothing is written (a verse file holds "
             "one translation).\n"
             "  The previous verse file is kept as kutsal_kitap-YYYYMMDD-HHMMSS.json.bak; "
             "no backup is removed.\n"
             "  Korivel shows the new verses at its next start.\n"
             "\n"
             "songs: writes OpenLyrics, OpenSong, ChordPro and plain-text (SongSelect too) songs "
             "as song files\n"
             "  into data/ilahiler, their sections in the order they are sung. A folder means "
             "every file in it\n"
             "  and in its subfolders (hidden folders skipped). The same song, or the same CCLI "
             "number, is skipped.\n"
             "  A song of the same title imported again from the same file replaces the earlier "
             "one; the old file\n"
             "  is kept in data/ilahiler_yedek.\n"
             "  PowerPoint decks (.pptx) give their songs: one per slide title (per footer in "
             "Korivel's own decks).\n"
             "  --replace       replace a file of the same name (else (2), (3)... is added to "
             "the name)\n"
             "  --no-chorus-repeat  do not repeat a chorus written once after every verse, "
             "nor sing it\n"
             "                  where a ChordPro {c: Chorus} comment marks it\n"
             "  A plain text song as a church types it:\n"
             "    Yüce Tanrı Sana Şükür\n"
             "\n"
             "    1.\n"
             "    Yüce Tanrı sana şükür\n"
             "    Her nefeste sana övgü\n"
             "\n"
             "    Nakarat:\n"
             "    Şükür, şükür, Rab'be şükür\n"
             "\n"
             "    2.\n"
             "    Lütfun her sabah yenidir\n"
             "  \"1.\", \"2)\", \"Nakarat\", \"Chorus\", \"Bridge\", \"Ending\" name sections and "
             "are not shown on slides;\n"
             "  the chorus is sung after every verse (verse 1, chorus, verse 2, chorus).\n"
             "\n"
             "sword-modules: lists the installed SWORD modules (/usr/share/sword, ~/.sword, "
             "SWORD_PATH).\n"
             "\n"
             "Exit status: 0 a file was written (or would be, with --dry-run), 1 nothing could "
             "be imported, 2 wrong usage.\n"
             "\n"
             "Example:\n"
             "  %1 bible --names tr --dry-run incil.xml\n"
             "  %1 bible sword:engWEB2015eb\n"
             "  %1 songs --dry-run ~/Documents/songs")},
        // Sources as churches get them: zip archives, folders, undeclared
        // Turkish encodings.
        {QStringLiteral("ice_aktar_sorun_1254"),
         QStringLiteral("Kodlaması belirtilmemiş ve UTF-8 değil; Windows-1254 (Türkçe) olarak "
                        "okundu."),
         QStringLiteral("No encoding is declared and the bytes are not UTF-8; read as "
                        "Windows-1254 (Turkish).")},
        {QStringLiteral("ice_aktar_sorun_kutsal_kitap_degil"),
         QStringLiteral("Kutsal Kitap dosyası değil (Zefania, OSIS, USFM); atlandı."),
         QStringLiteral("Not a Bible file (Zefania, OSIS or USFM); passed over.")},
        {QStringLiteral("ice_aktar_sorun_birden_cok"),
         QStringLiteral("Birden çok Kutsal Kitap var (%1); biri seçilmez, istediğinizi tek "
                        "başına verin."),
         QStringLiteral("It holds more than one Bible (%1); none is picked: give the one you "
                        "mean on its own.")},
        {QStringLiteral("ice_aktar_zip_acilamadi"), QStringLiteral("Zip arşivi açılamadı: %1"),
         QStringLiteral("The zip archive could not be opened: %1")},
        {QStringLiteral("ice_aktar_zip_cok_oge"),
         QStringLiteral("Zip arşivinde çok fazla öğe var (en çok %1); okunmadı."),
         QStringLiteral("The zip archive holds too many entries (at most %1); not read.")},
        {QStringLiteral("ice_aktar_zip_arsiv_buyuk"),
         QStringLiteral("Zip arşivi çok büyük (en çok %1 MB); okunmadı."),
         QStringLiteral("The zip archive is too large (at most %1 MB); not read.")},
        {QStringLiteral("ice_aktar_zip_sifreli"), QStringLiteral("Şifreli; atlandı."),
         QStringLiteral("Encrypted; passed over.")},
        {QStringLiteral("ice_aktar_zip_okunamadi"),
         QStringLiteral("Arşivden çıkarılamadı (%1); atlandı."),
         QStringLiteral("Could not be unpacked (%1); passed over.")},
        {QStringLiteral("ice_aktar_zip_buyuk"),
         QStringLiteral("Açıldığında çok büyük (en çok %1 MB); atlandı."),
         QStringLiteral("Too large unpacked (at most %1 MB); passed over.")},
        {QStringLiteral("ice_aktar_zip_oran"),
         QStringLiteral("Sıkıştırma oranı çok yüksek (en çok %1:1; bir zip bombası olabilir); "
                        "atlandı."),
         QStringLiteral("Packed too tightly (at most %1:1; it may be a zip bomb); passed over.")},
        {QStringLiteral("ice_aktar_zip_yol"),
         QStringLiteral("Adı arşivin dışına çıkan bir yol; atlandı."),
         QStringLiteral("Its name is a path that climbs out of the archive; passed over.")},
        {QStringLiteral("ice_aktar_zip_diger"),
         QStringLiteral("Kutsal Kitap olmayan dosyalar atlandı: %1."),
         QStringLiteral("Files that hold no Bible passed over: %1.")},
        {QStringLiteral("ice_aktar_zip_bos"), QStringLiteral("Zip arşivi boş."),
         QStringLiteral("The zip archive is empty.")},
        {QStringLiteral("ice_aktar_zip_kutsal_kitap_yok"),
         QStringLiteral("Zip arşivinde Kutsal Kitap dosyası (Zefania, OSIS, USFM) yok."),
         QStringLiteral("The zip archive holds no Bible file (Zefania, OSIS or USFM).")},
        // %1 is the number of verses, %2 their references.
        {QStringLiteral("ice_aktar_sorun_onarilanlar"),
         QStringLiteral("%1 ayetin XML'i bozuktu ve onarıldı; metinleri alındı: %2"),
         QStringLiteral("%1 verses had broken XML, which has been repaired; their text is "
                        "kept: %2")},
        {QStringLiteral("ice_aktar_sword_okunuyor"),
         QStringLiteral("SWORD modülü %1 mod2osis ile okunuyor; bu 10-20 saniye sürebilir..."),
         QStringLiteral("Reading the SWORD module %1 through mod2osis; this can take 10 to 20 "
                        "seconds...")},
        // Which book names an imported source got, and why; %1 is the
        // source's language tag or the value of --names.
        {QStringLiteral("ice_aktar_adlar_etiket_tr"),
         QStringLiteral("Kitap adları Türkçe: kaynağın dil etiketi \"%1\"."),
         QStringLiteral("Book names in Turkish: the source's language tag is \"%1\".")},
        {QStringLiteral("ice_aktar_adlar_etiket_en"),
         QStringLiteral("Kitap adları İngilizce: kaynağın dil etiketi \"%1\" Türkçe değil "
                        "(Türkçe adlar için: --names tr)."),
         QStringLiteral("Book names in English: the source's language tag \"%1\" is not "
                        "Turkish (for Turkish names: --names tr).")},
        {QStringLiteral("ice_aktar_adlar_etiketsiz"),
         QStringLiteral("Kitap adları İngilizce: kaynak dilini belirtmiyor (Türkçe adlar için: "
                        "--names tr)."),
         QStringLiteral("Book names in English: the source does not name its language (for "
                        "Turkish names: --names tr).")},
        {QStringLiteral("ice_aktar_adlar_secenek"),
         QStringLiteral("Kitap adları --names %1 ile seçildi."),
         QStringLiteral("Book names as chosen with --names %1.")},
        {QStringLiteral("ice_aktar_veri_klasoru_dosya"),
         QStringLiteral("%1 bir klasör değil, bir dosya; hiçbir şey aktarılmadı."),
         QStringLiteral("%1 is a file, not a folder; nothing was imported.")},
        {QStringLiteral("ice_aktar_deuterokanon"),
         QStringLiteral("Deuterokanonik kitaplar (66 kitabın dışında) bu adlarla alındı: %1."),
         QStringLiteral("Deuterocanonical books (beyond the 66) are kept under these names: %1.")},
        // Wrong usage; each is followed by the hint below.
        {QStringLiteral("ice_aktar_ipucu"), QStringLiteral("Yardım için: %1 --help"),
         QStringLiteral("For help: %1 --help")},
        {QStringLiteral("ice_aktar_komut_eksik"),
         QStringLiteral("Bir komut gerekli: bible, songs ya da sword-modules."),
         QStringLiteral("A command is needed: bible, songs or sword-modules.")},
        {QStringLiteral("ice_aktar_bilinmeyen_komut"), QStringLiteral("Bilinmeyen komut: %1"),
         QStringLiteral("Unknown command: %1")},
        {QStringLiteral("ice_aktar_bilinmeyen_secenek"), QStringLiteral("Bilinmeyen seçenek: %1"),
         QStringLiteral("Unknown option: %1")},
        {QStringLiteral("ice_aktar_secenek_iki_kez"),
         QStringLiteral("%1 seçeneği iki kez verilmiş."),
         QStringLiteral("The option %1 is given twice.")},
        {QStringLiteral("ice_aktar_deger_eksik"), QStringLiteral("%1 seçeneği bir değer ister."),
         QStringLiteral("The option %1 needs a value.")},
        {QStringLiteral("ice_aktar_gecersiz_deger"),
         QStringLiteral("%1 şu değerlerden birini alır: %2 (\"%3\" değil)."),
         QStringLiteral("%1 takes one of: %2 (not \"%3\").")},
        {QStringLiteral("ice_aktar_kaynak_eksik"), QStringLiteral("Bir KAYNAK gerekli."),
         QStringLiteral("A SOURCE is needed.")},
        {QStringLiteral("ice_aktar_fazla_arguman"), QStringLiteral("Fazladan argüman: %1"),
         QStringLiteral("Unexpected argument: %1")},
        // The report: a line per source, the places of problems, the summary.
        // The counts are named before their numbers, so that a single book
        // (a USFM file holds one) reads as rightly as 66.
        {QStringLiteral("ice_aktar_sayilar"), QStringLiteral("%1 kitap, %2 bölüm, %3 ayet"),
         QStringLiteral("books: %1, chapters: %2, verses: %3")},
        {QStringLiteral("ice_aktar_alinmadi"), QStringLiteral("aktarılmadı"),
         QStringLiteral("not imported")},
        {QStringLiteral("ice_aktar_yer_satir"), QStringLiteral("satır %1"),
         QStringLiteral("line %1")},
        {QStringLiteral("ice_aktar_daha_fazla_sorun"),
         QStringLiteral("ve %1 sorun daha (ayrıntısı gösterilmedi)"),
         QStringLiteral("and %1{ more problem| more problems} (not listed one by one)")},
        {QStringLiteral("ice_aktar_sorun_dosya_yok"),
         QStringLiteral("Böyle bir dosya ya da klasör yok."),
         QStringLiteral("No such file or folder.")},
        {QStringLiteral("ice_aktar_sorun_dosya_degil"),
         QStringLiteral("Bu bir dosya değil (bir boru, soket ya da aygıt); okunmadı."),
         QStringLiteral("This is not a regular file (a pipe, socket or device); not read.")},
        {QStringLiteral("ice_aktar_sorun_okunamadi"), QStringLiteral("Dosya okunamadı: %1"),
         QStringLiteral("The file could not be read: %1")},
        {QStringLiteral("ice_aktar_sorun_bos"), QStringLiteral("Dosya boş."),
         QStringLiteral("The file is empty.")},
        {QStringLiteral("ice_aktar_sorun_bicim_bilinmiyor"),
         QStringLiteral("Bu dosya okunabilen bir Kutsal Kitap biçiminde değil (Zefania XML, OSIS "
                        "XML, USFM)."),
         QStringLiteral("This file is not a Bible in a format this program reads (Zefania XML, "
                        "OSIS XML, USFM).")},
        {QStringLiteral("ice_aktar_sorun_xml"),
         QStringLiteral("XML bozuk (satır %1, sütun %2: %3); dosya aktarılmadı."),
         QStringLiteral("The XML is broken (line %1, column %2: %3); the file is not imported.")},
        {QStringLiteral("ice_aktar_sorun_xml_ogesi_buyuk"),
         QStringLiteral("Tek bir XML parçası %1 MB'tan uzun; dosya aktarılmadı."),
         QStringLiteral("A single XML token is longer than %1 MB; the file is not imported.")},
        {QStringLiteral("ice_aktar_sorun_varlik"),
         QStringLiteral(
             "Belge türü bildirimi varlıklar (entity) tanımlıyor; varlıklar hiçbir zaman "
             "açılmaz, dosya aktarılmadı."),
         QStringLiteral("The document type declaration defines entities; entities are never "
                        "expanded, so the file is not imported.")},
        {QStringLiteral("ice_aktar_sorun_varlik_atlandi"),
         QStringLiteral("&%1; varlık başvurusu atlandı (varlıklar açılmaz)."),
         QStringLiteral("The entity reference &%1; is left out (entities are never expanded).")},
        {QStringLiteral("ice_aktar_sorun_derinlik"),
         QStringLiteral("Öğeler %1 düzeyden derin iç içe; dosya aktarılmadı."),
         QStringLiteral("Elements are nested deeper than %1 levels; the file is not imported.")},
        {QStringLiteral("ice_aktar_sorun_cok_buyuk"),
         QStringLiteral("%1 ayetten ya da %2 milyon karakterden fazla metin; dosya aktarılmadı."),
         QStringLiteral("More than %1 verses or %2 million characters of text; the file is not "
                        "imported.")},
        {QStringLiteral("ice_aktar_sorun_utf8"),
         QStringLiteral("Metin geçerli UTF-8 değil; dosya aktarılmadı."),
         QStringLiteral("The text is not valid UTF-8; the file is not imported.")},
        {QStringLiteral("ice_aktar_sorun_usfm_buyuk"),
         QStringLiteral("USFM dosyası %1 MB'tan büyük; aktarılmadı."),
         QStringLiteral("The USFM file is larger than %1 MB; not imported.")},
        {QStringLiteral("ice_aktar_sorun_usfm_kitap_yok"),
         QStringLiteral("Kitap kodunu veren bir \\id satırı yok; ayetler aktarılmadı."),
         QStringLiteral("No \\id line gives the book code; the verses are not imported.")},
        {QStringLiteral("ice_aktar_sorun_usfm_degil"),
         QStringLiteral("USFM dosyası değil; atlandı."),
         QStringLiteral("Not a USFM file; passed over.")},
        {QStringLiteral("ice_aktar_sorun_klasor_bos"), QStringLiteral("Klasörde USFM dosyası yok."),
         QStringLiteral("The folder holds no USFM file.")},
        {QStringLiteral("ice_aktar_sorun_kitap_bilinmiyor"),
         QStringLiteral("\"%1\" 66 kitaptan biri değil; kendi adıyla alındı."),
         QStringLiteral("\"%1\" is not one of the 66 books; kept under its own name.")},
        {QStringLiteral("ice_aktar_sorun_kitap_adsiz"),
         QStringLiteral("Kitap bilinmiyor ve adı yok (%1); ayetleri alınmadı."),
         QStringLiteral("The book is unknown and has no name (%1); its verses are left out.")},
        {QStringLiteral("ice_aktar_sorun_numara"),
         QStringLiteral("\"%1\" 1'den başlayan bir bölüm ya da ayet numarası değil; ayet "
                        "alınmadı."),
         QStringLiteral("\"%1\" is no chapter or verse number from 1 up; the verse is left out.")},
        {QStringLiteral("ice_aktar_sorun_sira"),
         QStringLiteral("Ayet sırası bozuk (%1 ayetinden sonra geliyor); yerinde bırakıldı."),
         QStringLiteral("Verse out of order (it comes after %1); kept where it stands.")},
        {QStringLiteral("ice_aktar_sorun_tekrar"),
         QStringLiteral("Aynı ayet ikinci kez; ilki alındı."),
         QStringLiteral("The same verse a second time; the first is kept.")},
        {QStringLiteral("ice_aktar_sorun_bos_ayet"), QStringLiteral("Ayet boş; alınmadı."),
         QStringLiteral("The verse is empty; left out.")},
        {QStringLiteral("ice_aktar_sorun_onarildi"),
         QStringLiteral("Ayetin XML'i bozuktu ve onarıldı; metni alındı."),
         QStringLiteral("The verse's XML was broken and has been repaired; its text is kept.")},
        {QStringLiteral("ice_aktar_sorun_sword_modul_yok"),
         QStringLiteral("\"%1\" adlı kurulu bir SWORD modülü yok (liste için: korivel-import "
                        "sword-modules)."),
         QStringLiteral("No installed SWORD module is named \"%1\" (to list them: korivel-import "
                        "sword-modules).")},
        {QStringLiteral("ice_aktar_sorun_sword_incil_degil"),
         QStringLiteral("\"%1\" SWORD modülü bir Kutsal Kitap metni değil (%2)."),
         QStringLiteral("The SWORD module \"%1\" is not a Bible text (%2).")},
        {QStringLiteral("ice_aktar_sorun_sword_arac_yok"),
         QStringLiteral("%1 programı bulunamadı; libsword-utils paketini kurun."),
         QStringLiteral("The program %1 was not found; install the package libsword-utils.")},
        {QStringLiteral("ice_aktar_sorun_sword_baslamadi"), QStringLiteral("%1 başlatılamadı: %2"),
         QStringLiteral("%1 could not be started: %2")},
        {QStringLiteral("ice_aktar_sorun_sword_zaman"),
         QStringLiteral("%1 %2 saniyede bitmedi ve durduruldu."),
         QStringLiteral("%1 did not finish within %2 seconds and was stopped.")},
        {QStringLiteral("ice_aktar_sorun_sword_cikti_buyuk"),
         QStringLiteral("%1 %2 MB'tan fazla çıktı verdi ve durduruldu."),
         QStringLiteral("%1 wrote more than %2 MB and was stopped.")},
        {QStringLiteral("ice_aktar_sorun_sword_hata"),
         QStringLiteral("%1 başarısız oldu (çıkış durumu %2): %3"),
         QStringLiteral("%1 failed (exit status %2): %3")},
        {QStringLiteral("ice_aktar_sorun_conf"),
         QStringLiteral("Modül tanım dosyası okunamadı; atlandı."),
         QStringLiteral("The module description file could not be read; passed over.")},
        {QStringLiteral("ice_aktar_ozet_sorunlar"), QStringLiteral("%1 sorun bildirildi."),
         QStringLiteral("%1{ problem| problems} reported.")},
        {QStringLiteral("ice_aktar_ozet_yazildi"), QStringLiteral("%1 ayet %2 dosyasına yazıldı."),
         QStringLiteral("%1{ verse| verses} written to %2.")},
        {QStringLiteral("ice_aktar_ozet_yedek"),
         QStringLiteral("Önceki ayet dosyası %1 olarak saklandı."),
         QStringLiteral("The previous verse file is kept as %1.")},
        {QStringLiteral("ice_aktar_ozet_deneme"),
         QStringLiteral("Deneme: %1 ayet %2 dosyasına yazılacaktı; hiçbir şey yazılmadı."),
         QStringLiteral(
             "Dry run: %1{ verse| verses} would be written to %2; nothing was written.")},
        {QStringLiteral("ice_aktar_ozet_hicbiri"),
         QStringLiteral("Hiçbir ayet aktarılamadı; %1 olduğu gibi kaldı."),
         QStringLiteral("No verse could be imported; %1 is left as it was.")},
        {QStringLiteral("ice_aktar_ozet_yazilamadi"),
         QStringLiteral("%1 yazılamadı: %2; önceki dosya değişmedi."),
         QStringLiteral("%1 could not be written: %2; the previous file is unchanged.")},
        {QStringLiteral("ice_aktar_veri_klasoru_yok"),
         QStringLiteral("Veri klasörü %1 yok; hiçbir şey aktarılmadı."),
         QStringLiteral("The data folder %1 does not exist; nothing was imported.")},
        {QStringLiteral("ice_aktar_sword_baslik"),
         QStringLiteral("Kurulu SWORD modülleri (ad, dil, açıklama):"),
         QStringLiteral("Installed SWORD modules (name, language, description):")},
        {QStringLiteral("ice_aktar_sword_yok"),
         QStringLiteral("Kurulu SWORD modülü bulunamadı (bakılan yerler: %1)."),
         QStringLiteral("No installed SWORD module was found (looked in: %1).")},
        // Checks after reading, backups and refusals of the bible command.
        {QStringLiteral("ice_aktar_liste"), QStringLiteral("  %1"), QStringLiteral("  %1")},
        {QStringLiteral("ice_aktar_liste_daha"), QStringLiteral("  %1, ... ve %2 tane daha"),
         QStringLiteral("  %1, ... and %2 more")},
        {QStringLiteral("ice_aktar_sorun_kopru_belirsiz"),
         QStringLiteral("Metin, metne yazılmış bir ayet birleşimi gibi \"%1\" ile başlıyor, ama "
                        "bunun kesin olduğu söylenemez (eksik olmayan ya da bölümün dışında kalan "
                        "bir ayeti adlandırıyor); metin olduğu gibi bırakıldı."),
         QStringLiteral("The text begins \"%1\" like a bridge written into the text, but that is "
                        "not certain here (it names a verse that is not missing or lies outside "
                        "the chapter); the text is kept as it is.")},
        {QStringLiteral("ice_aktar_hasar_kopru"),
         QStringLiteral("%1: metne yazılmış ayet birleşimleri (ayetin başında \"-15 ...\") birer "
                        "kayıt yapıldı, sayısı: %2"),
         QStringLiteral("%1: bridges written into the text (\"-15 ...\" at the start of a verse) "
                        "made into one record each: %2")},
        {QStringLiteral("ice_aktar_tamlik_tam"),
         QStringLiteral("Tam: 66 kitabın hepsi, standart bölüm ve ayet sayılarıyla."),
         QStringLiteral("Complete: all 66 books, with the standard chapters and verses.")},
        {QStringLiteral("ice_aktar_tamlik_yeni_ahit"),
         QStringLiteral("Yalnız Yeni Antlaşma (Eski Antlaşma kitabı verilmedi)."),
         QStringLiteral("A New Testament alone (no Old Testament book given).")},
        {QStringLiteral("ice_aktar_tamlik_eski_ahit"),
         QStringLiteral("Yalnız Eski Antlaşma (Yeni Antlaşma kitabı verilmedi)."),
         QStringLiteral("An Old Testament alone (no New Testament book given).")},
        {QStringLiteral("ice_aktar_tamlik_ek_kitap"),
         QStringLiteral(
             "66 kitabın dışındaki kitaplar (deuterokanonik), kendi adlarıyla alındı: %1"),
         QStringLiteral("Books beyond the 66 (a deuterocanon), kept under their own names: %1")},
        {QStringLiteral("ice_aktar_tamlik_eksik_kitap"), QStringLiteral("Eksik kitap: %1"),
         QStringLiteral("Books missing: %1")},
        {QStringLiteral("ice_aktar_tamlik_eksik_bolum"), QStringLiteral("Eksik bölüm: %1"),
         QStringLiteral("Chapters missing: %1")},
        {QStringLiteral("ice_aktar_tamlik_eksik_ayet"),
         QStringLiteral("Bölüm içinde eksik ayet: %1"),
         QStringLiteral("Verses missing inside chapters: %1")},
        {QStringLiteral("ice_aktar_tamlik_fazla_ayet"),
         QStringLiteral("Standart sayının ötesindeki ayet: %1"),
         QStringLiteral("Verses beyond the standard count: %1")},
        {QStringLiteral("ice_aktar_ozet_cakisma"),
         QStringLiteral(
             "%1 ile %2 aynı ayetleri veriyor, ilki %3 (iki kez verilen ayet: %4). Ayet dosyası "
             "tek bir çeviri tutar: hiçbir şey yazılmadı, %5 olduğu gibi kaldı."),
         QStringLiteral(
             "%1 and %2 give the same verses, the first %3 (verses given twice: %4). A verse file "
             "holds one translation: nothing was written, %5 is left as it was.")},
        {QStringLiteral("ice_aktar_ozet_sinir"),
         QStringLiteral("Ayet dosyası %2 ile %1 MB sınırını aşacaktı; hiçbir şey yazılmadı, %3 "
                        "olduğu gibi kaldı."),
         QStringLiteral("With %2 the verse file would pass its bound of %1 MB; nothing was "
                        "written, %3 is left as it was.")},
        {QStringLiteral("ice_aktar_ozet_ayni"),
         QStringLiteral(
             "%1 zaten tam bu ayetleri tutuyor (ayet sayısı: %2); hiçbir şey değişmedi."),
         QStringLiteral(
             "%1 already holds exactly these verses (verses: %2); nothing was changed.")},
        // No verse file stood there: the name is a folder's or its folder is gone.
        {QStringLiteral("ice_aktar_hedef_yazilamadi"),
         QStringLiteral("%1 yazılamadı: %2; hiçbir şey değişmedi."),
         QStringLiteral("%1 could not be written: %2; nothing was changed.")},
        {QStringLiteral("ice_aktar_yedek_yapilamadi"),
         QStringLiteral(
             "%1 yazılamadı: önceki ayet dosyası önce saklanamadı (%2); önceki dosya değişmedi."),
         QStringLiteral("%1 could not be written: the previous verse file could not be kept first "
                        "(%2); the previous file is unchanged.")},
        {QStringLiteral("ice_aktar_sorun_ortusuyor"),
         QStringLiteral("Bu ayet aynı bölümdeki %1 ayetiyle örtüşüyor; ikisi de alındı."),
         QStringLiteral("The verse overlaps verse %1 of the same chapter; both are kept.")},
        // --- end of korivel-import ---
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
        {QStringLiteral("sarki_aktar_kodlama_xml"), QStringLiteral("%1 (XML bildirimine göre)"),
         QStringLiteral("%1 (by the XML declaration)")},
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
        {QStringLiteral("sarki_aktar_hata_okuma"),
         QStringLiteral("okunamadı: %1."),
         QStringLiteral("it could not be read: %1.")},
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
        {QStringLiteral("sarki_aktar_hata_yazma"),
         QStringLiteral("yazılamadı: %1."),
         QStringLiteral("it could not be written: %1.")},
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
        {QStringLiteral("sarki_aktar_satir_atlandi"), QStringLiteral("%1: atlandı: %2"),
         QStringLiteral("%1: skipped: %2")},
        {QStringLiteral("sarki_aktar_atla_gizli"),
         QStringLiteral("gizli klasör (adı nokta ile başlıyor), içine bakılmadı."),
         QStringLiteral("a hidden folder (its name begins with a full stop), not looked into.")},
        {QStringLiteral("sarki_aktar_atla_dongu"),
         QStringLiteral("bu klasör zaten okundu (bir bağlantı döngüsü ya da ikinci bir yol)."),
         QStringLiteral("this folder was read already (a link loop or a second way to it).")},
        {QStringLiteral("sarki_aktar_hata_yedek"),
         QStringLiteral("%1 değiştirilmedi: eski dosyanın yedeği %2 klasörüne yazılamadı (%3)."),
         QStringLiteral("%1 was not replaced: the old file could not be backed up into %2 "
                        "(%3).")},
        {QStringLiteral("sarki_aktar_not_nakarat"),
         QStringLiteral("nakarat (%1) bir kez yazılmış, her kıtadan sonra söylenecek "
                        "(kapatmak için: --no-chorus-repeat)"),
         QStringLiteral("the chorus (%1) is written once and is sung after every verse "
                        "(--no-chorus-repeat turns this off)")},
        {QStringLiteral("sarki_aktar_not_duzeltme"),
         QStringLiteral("aynı kaynak dosyadan önceki aktarımın yerine yazıldı; eski dosya "
                        "saklandı: %1"),
         QStringLiteral("replaces the earlier import of the same source file; the old file is "
                        "kept as %1")},
        {QStringLiteral("sarki_aktar_not_duzeltme_deneme"),
         QStringLiteral("aynı kaynak dosyadan önceki aktarımın yerine yazılacaktı; eski dosya "
                        "%1 klasöründe saklanacaktı"),
         QStringLiteral("would replace the earlier import of the same source file; the old file "
                        "would be kept in %1")},
        {QStringLiteral("sarki_aktar_not_ayni_baslik"),
         QStringLiteral("aynı başlıkta bir ilahi %1 dosyasında var, ama başka bir kaynaktan "
                        "geldi; ikisi de kalıyor"),
         QStringLiteral("a song of the same title is in %1, but it came from another source; "
                        "both are kept")},
        // --- end of song import ---
        // --- settings window ---
        {QStringLiteral("ayarlar_baslik"), QStringLiteral("Ayarlar"), QStringLiteral("Settings")},
        {QStringLiteral("ayarlar_ipucu"),
         QStringLiteral("Ayarlar (Ctrl+,)\nSlaytlar, kapanış slaytı, sunumun kaydedileceği yer ve "
                        "açılış dili."),
         QStringLiteral("Settings (Ctrl+,)\nSlides, the closing slide, where the presentation is "
                        "saved and the language at start.")},
        {QStringLiteral("erisim_ayarlar_ad"), QStringLiteral("Ayarlar"),
         QStringLiteral("Settings")},
        {QStringLiteral("erisim_ayarlar_aciklama"),
         QStringLiteral("Ayarlar penceresini açar (Ctrl+,)."),
         QStringLiteral("Opens the settings window (Ctrl+,).")},
        {QStringLiteral("ayarlar_slaytlar"), QStringLiteral("Slaytlar"), QStringLiteral("Slides")},
        {QStringLiteral("ayarlar_bolumler"),
         QStringLiteral("Kıtaları ve nakaratı ayrı slaytlarda tut"),
         QStringLiteral("Keep each verse and chorus on slides of its own")},
        {QStringLiteral("ayarlar_bolumler_ipucu"),
         QStringLiteral("İlahideki [ ile başlayan bölüm satırları (örneğin [V1], [C]) yeni bir "
                        "slayt başlatır."),
         QStringLiteral(
             "A song's section lines that begin with [ (such as [V1], [C]) start a new slide.")},
        {QStringLiteral("ayarlar_satir"), QStringLiteral("Slayt başına satır"),
         QStringLiteral("Lines per slide")},
        {QStringLiteral("ayarlar_kapanis"), QStringLiteral("Kapanış slaytı"),
         QStringLiteral("Closing slide")},
        {QStringLiteral("ayarlar_kapanis_tr"), QStringLiteral("Türkçe satır"),
         QStringLiteral("Turkish line")},
        {QStringLiteral("ayarlar_kapanis_en"), QStringLiteral("İngilizce satır"),
         QStringLiteral("English line")},
        {QStringLiteral("ayarlar_kapanis_ayet"), QStringLiteral("Ayet"), QStringLiteral("Verse")},
        {QStringLiteral("ayarlar_kapanis_bos"),
         QStringLiteral("Boş bırakılan alanın yerine hazır metin gösterilir."),
         QStringLiteral("An empty field shows the standard text.")},
        {QStringLiteral("ayarlar_kapanis_onizleme"), QStringLiteral("Kapanış slaytının önizlemesi"),
         QStringLiteral("Preview of the closing slide")},
        {QStringLiteral("ayarlar_kapanis_resim"),
         QStringLiteral("Veri klasöründeki arkaplan resmi bu slaytın yerini alıyor; yazılar "
                        "slaytta görünmez."),
         QStringLiteral("The arkaplan picture of the data folder takes this slide's place; the "
                        "words are not shown.")},
        {QStringLiteral("ayarlar_kapanis_dosya"),
         QStringLiteral(
             "Alanlar boşken veri klasöründeki kapanis.txt dosyasının satırları gösterilir."),
         QStringLiteral(
             "While the fields are empty, the lines of kapanis.txt in the data folder are shown.")},
        {QStringLiteral("ayarlar_hedef"), QStringLiteral("Sunumun kaydedileceği yer"),
         QStringLiteral("Where the presentation is saved")},
        {QStringLiteral("ayarlar_masaustu"), QStringLiteral("Masaüstü"),
         QStringLiteral("The desktop")},
        {QStringLiteral("ayarlar_klasor"), QStringLiteral("Seçilen klasör"),
         QStringLiteral("A chosen folder")},
        {QStringLiteral("ayarlar_klasor_sec"), QStringLiteral("Klasör Seç"),
         QStringLiteral("Choose Folder")},
        {QStringLiteral("ayarlar_klasor_yolu"), QStringLiteral("Seçilen klasörün yolu"),
         QStringLiteral("Path of the chosen folder")},
        {QStringLiteral("ayarlar_klasor_penceresi"),
         QStringLiteral("Sunumun kaydedileceği klasörü seçin"),
         QStringLiteral("Choose the folder for the presentation")},
        {QStringLiteral("ayarlar_klasor_yok_secilmedi"), QStringLiteral("Henüz klasör seçilmedi."),
         QStringLiteral("No folder chosen yet.")},
        {QStringLiteral("ayarlar_klasor_kullanilamaz"),
         QStringLiteral("%1 şu an yok ya da yazılamıyor: sunum masaüstüne kaydedilir."),
         QStringLiteral(
             "%1 is missing or cannot be written to now: the presentation goes to the desktop.")},
        {QStringLiteral("ayarlar_dil"), QStringLiteral("Açılış dili"),
         QStringLiteral("Language at start")},
        {QStringLiteral("ayarlar_dil_tr"), QStringLiteral("Türkçe"), QStringLiteral("Turkish")},
        {QStringLiteral("ayarlar_dil_son"), QStringLiteral("Son kullanılan dil"),
         QStringLiteral("The language last used")},
        {QStringLiteral("ayarlar_kapat"), QStringLiteral("Kapat"), QStringLiteral("Close")},
        {QStringLiteral("basarili_mesaj_klasor"),
         QStringLiteral("Sunum seçilen klasöre kaydedildi!"),
         QStringLiteral("Presentation successfully saved to the chosen folder!")},
        {QStringLiteral("sunum_masaustune_dondu"),
         QStringLiteral("Seçilen klasör (%1) yok ya da yazılamıyor; sunum masaüstüne kaydedildi."),
         QStringLiteral("The chosen folder (%1) is missing or cannot be written to; the "
                        "presentation was saved to the desktop.")},
        // --- end of settings window ---
        // Slides a hall can read: verses per slide, the own-text slide rule.
        {QStringLiteral("ayarlar_satir_ipucu"),
         QStringLiteral("İlahilerin ve kendi metinlerinizin bir slaytında en çok kaç satır "
                        "olacağı. Ayetler aşağıdaki ayara göre gruplanır; bu sayı daha küçükse "
                        "bir slaytta bundan fazla ayet olmaz."),
         QStringLiteral("How many lines a slide of a song or of your own text holds at most. "
                        "Verses are grouped by the setting below; when this number is smaller, "
                        "no slide holds more verses than it.")},
        {QStringLiteral("ayarlar_ayet"), QStringLiteral("Slayt başına en çok ayet"),
         QStringLiteral("Verses per slide, at most")},
        {QStringLiteral("ayarlar_ayet_ipucu"),
         QStringLiteral("Bir pasajın ayetleri tam boyda sığdıkları sürece bu sayıya kadar aynı "
                        "slayta konur; tam boyda tek başına sığmayan bir ayet kendi slaytında "
                        "küçültülür."),
         QStringLiteral("A passage's verses share a slide, up to this number, as long as they "
                        "fit at full size; a verse too long for full size on its own gets a slide "
                        "of its own, set smaller.")},
        // %1: metin_kural_satir_N, N the lines per slide.
        {QStringLiteral("metin_kural_bolumlu"),
         QStringLiteral("Bir slayta %1 sığar; boş bir satır ya da [ ile başlayan bir satır yeni "
                        "slayt başlatır; [ ya da . ile başlayan satırlar slayta konmaz."),
         QStringLiteral("One slide holds %1; a blank line or a line that starts with [ starts a "
                        "new slide; lines that start with [ or . are left off the slides.")},
        {QStringLiteral("metin_kural_satir_2"), QStringLiteral("en çok iki satır"),
         QStringLiteral("up to two lines")},
        {QStringLiteral("metin_kural_satir_3"), QStringLiteral("en çok üç satır"),
         QStringLiteral("up to three lines")},
        {QStringLiteral("metin_kural_satir_4"), QStringLiteral("en çok dört satır"),
         QStringLiteral("up to four lines")},
        {QStringLiteral("metin_kural_satir_5"), QStringLiteral("en çok beş satır"),
         QStringLiteral("up to five lines")},
        {QStringLiteral("metin_kural_satir_6"), QStringLiteral("en çok altı satır"),
         QStringLiteral("up to six lines")},
        // --- end of slides a hall can read ---
        // --- songs of decks ---
        {QStringLiteral("sarki_aktar_bicim_sunu"), QStringLiteral("PowerPoint sunusu"),
         QStringLiteral("PowerPoint deck")},
        {QStringLiteral("sarki_aktar_bicim_sunu_korivel"),
         QStringLiteral("Korivel'in yazdığı PowerPoint sunusu"),
         QStringLiteral("PowerPoint deck written by Korivel")},
        {QStringLiteral("sarki_aktar_slayt"), QStringLiteral("%1. slayt"),
         QStringLiteral("slide %1")},
        {QStringLiteral("sarki_aktar_slaytlar"), QStringLiteral("%1–%2. slaytlar"),
         QStringLiteral("slides %1–%2")},
        {QStringLiteral("sarki_aktar_satir_sunu"), QStringLiteral("%1: %2; %3 slayt, %4 ilahi:"),
         QStringLiteral("%1: %2; %3{ slide| slides}, %4{ song| songs}:")},
        {QStringLiteral("sarki_aktar_not_sunu_ilahi"), QStringLiteral("%1: \"%2\""),
         QStringLiteral("%1: \"%2\"")},
        {QStringLiteral("sarki_aktar_not_sunu_atlandi"), QStringLiteral("%1: %2"),
         QStringLiteral("%1: %2")},
        {QStringLiteral("sarki_aktar_slayt_metin_yok"),
         QStringLiteral("metin yok (yalnız resim ya da boş); atlandı."),
         QStringLiteral("no text (only pictures, or empty); passed over.")},
        {QStringLiteral("sarki_aktar_slayt_okuma"),
         QStringLiteral("bir okuma (%1), ilahi değil; atlandı."),
         QStringLiteral("a reading (%1), not a song; passed over.")},
        {QStringLiteral("sarki_aktar_slayt_kapanis"), QStringLiteral("kapanış slaytı; atlandı."),
         QStringLiteral("the closing slide; passed over.")},
        {QStringLiteral("sarki_aktar_slayt_alt_bilgi_yok"),
         QStringLiteral("sözlerin altında ilahi adı yok; atlandı."),
         QStringLiteral("no song title below its words; passed over.")},
        {QStringLiteral("sarki_aktar_slayt_baslik_yok"),
         QStringLiteral("ne kendisinde ne önünde bir ilahi başlığı var; atlandı."),
         QStringLiteral("no song title on it or before it; passed over.")},
        {QStringLiteral("sarki_aktar_slayt_soz_yok"),
         QStringLiteral("\"%1\" başlığının ardından söz gelmiyor; atlandı."),
         QStringLiteral("the title \"%1\" has no words after it; passed over.")},
        {QStringLiteral("sarki_aktar_parca_yok"), QStringLiteral("%1 sunuda yok; okunmadı."),
         QStringLiteral("%1 is missing from the deck; not read.")},
        {QStringLiteral("sarki_aktar_parca_dtd"),
         QStringLiteral(
             "%1 bir belge türü bildirimi (DTD) ya da varlık taşıyor, sunularda olmaz; okunmadı."),
         QStringLiteral("%1 carries a document type declaration (DTD) or an entity, which no deck "
                        "has; not read.")},
        {QStringLiteral("sarki_aktar_parca_derin"),
         QStringLiteral("%1: XML çok derin iç içe (en çok %2 düzey); okunmadı."),
         QStringLiteral("%1: the XML is nested too deeply (at most %2 levels); not read.")},
        {QStringLiteral("sarki_aktar_parca_cok_oge"),
         QStringLiteral("%1: XML'de çok fazla öğe var (en çok %2); okunmadı."),
         QStringLiteral("%1: the XML holds too many elements (at most %2); not read.")},
        {QStringLiteral("sarki_aktar_parca_xml"), QStringLiteral("%1: XML bozuk (%2. satır): %3"),
         QStringLiteral("%1: the XML is not well-formed (line %2): %3")},
        {QStringLiteral("sarki_aktar_hata_sunum_degil"),
         QStringLiteral("bu zip arşivi bir PowerPoint sunusu değil (ppt/presentation.xml yok)."),
         QStringLiteral(
             "this zip archive is no PowerPoint deck (it has no ppt/presentation.xml).")},
        {QStringLiteral("sarki_aktar_hata_cok_slayt"),
         QStringLiteral("sunuda çok fazla slayt var (en çok %1)."),
         QStringLiteral("the deck holds too many slides (at most %1).")},
        {QStringLiteral("sarki_aktar_hata_sunu_ilahisiz"),
         QStringLiteral("sunuda ilahi bulunamadı."),
         QStringLiteral("no song was found in the deck.")},
        {QStringLiteral("sarki_aktar_hata_sunu_buyuk"),
         QStringLiteral("sunu çok büyük: en çok %1 MB okunur."),
         QStringLiteral("the deck is too large: at most %1 MB is read.")},
        // --- end of songs of decks ---
        // --- song editor: new, edited and deleted songs in the song folder ---
        {QStringLiteral("ilahi_yeni_baslik"),
         QStringLiteral("Yeni İlahi"),
         QStringLiteral("New Song")},
        {QStringLiteral("ilahi_duzenle_baslik"),
         QStringLiteral("İlahiyi Düzenle"),
         QStringLiteral("Edit Song")},
        {QStringLiteral("ilahi_yeni_ipucu"),
         QStringLiteral("Yeni ilahi (Ctrl+N)"),
         QStringLiteral("New song (Ctrl+N)")},
        {QStringLiteral("erisim_yeni_ilahi_ad"),
         QStringLiteral("Yeni ilahi"),
         QStringLiteral("New song")},
        {QStringLiteral("erisim_yeni_ilahi_aciklama"),
         QStringLiteral("Kütüphaneye yeni bir ilahi yazar; ilahiler klasörüne kaydedilir."),
         QStringLiteral("Writes a new song into the library; it is saved into the song folder.")},
        {QStringLiteral("ilahi_alan_baslik"),
         QStringLiteral("Başlık"),
         QStringLiteral("Title")},
        {QStringLiteral("ilahi_alan_sozler"),
         QStringLiteral("Sözler"),
         QStringLiteral("Lyrics")},
        {QStringLiteral("ilahi_alan_numara"),
         QStringLiteral("İlahi numarası"),
         QStringLiteral("Hymn number")},
        {QStringLiteral("ilahi_alan_yazarlar"),
         QStringLiteral("Yazarlar"),
         QStringLiteral("Authors")},
        {QStringLiteral("ilahi_alan_telif"),
         QStringLiteral("Telif hakkı"),
         QStringLiteral("Copyright")},
        {QStringLiteral("ilahi_alan_ccli"),
         QStringLiteral("CCLI şarkı numarası"),
         QStringLiteral("CCLI song number")},
        {QStringLiteral("ilahi_alan_diger_baslik"),
         QStringLiteral("Diğer başlık"),
         QStringLiteral("Alternative title")},
        {QStringLiteral("ilahi_yazarlar_ipucu"),
         QStringLiteral("Ad Soyad; Ad Soyad"),
         QStringLiteral("Name Surname; Name Surname")},
        {QStringLiteral("ilahi_sozler_ipucu"),
         QStringLiteral("Sözleri ilahi kitabındaki gibi yazın ya da yapıştırın:\n\n1.\nBirinci kıtanın satırları\n\nNakarat:\nNakaratın satırları\n\n2.\nİkinci kıtanın satırları"),
         QStringLiteral("Type or paste the words as the hymnal prints them:\n\n1.\nThe lines of the first verse\n\nChorus:\nThe lines of the chorus\n\n2.\nThe lines of the second verse")},
        {QStringLiteral("ilahi_kural"),
         QStringLiteral("Kıtalar \"1.\", \"2)\" ile, nakarat \"Nakarat:\" ile başlar; boş satır kıtaları ayırır. İlk kıtadan sonra bir kez yazılan nakarat her kıtadan sonra söylenir."),
         QStringLiteral("Verses begin with \"1.\", \"2)\", the chorus with \"Chorus:\" or \"Nakarat:\"; a blank line parts verses. A chorus written once after the first verse is sung after every verse.")},
        {QStringLiteral("ilahi_sira"),
         QStringLiteral("Söyleniş sırası: %1"),
         QStringLiteral("Sung as: %1")},
        {QStringLiteral("ilahi_sira_bos"),
         QStringLiteral("Henüz söylenecek bir söz yok."),
         QStringLiteral("No words to sing yet.")},
        {QStringLiteral("erisim_ilahi_sira_ad"),
         QStringLiteral("Söyleniş sırası"),
         QStringLiteral("Sung order")},
        {QStringLiteral("erisim_ilahi_onizleme_ad"),
         QStringLiteral("Slaytların önizlemesi"),
         QStringLiteral("Preview of the slides")},
        {QStringLiteral("ilahi_slayt_sayisi"),
         QStringLiteral("%1 slayt"),
         QStringLiteral("%1 slides")},
        {QStringLiteral("ilahi_kaydet"),
         QStringLiteral("Kaydet"),
         QStringLiteral("Save")},
        {QStringLiteral("ilahi_sil"),
         QStringLiteral("Sil"),
         QStringLiteral("Delete")},
        {QStringLiteral("ilahi_vazgec"),
         QStringLiteral("Vazgeç"),
         QStringLiteral("Cancel")},
        {QStringLiteral("ilahi_bolum_nakarat"),
         QStringLiteral("Nakarat"),
         QStringLiteral("Chorus")},
        {QStringLiteral("ilahi_bolum_kopru"),
         QStringLiteral("Köprü"),
         QStringLiteral("Bridge")},
        {QStringLiteral("ilahi_bolum_on_nakarat"),
         QStringLiteral("Ön Nakarat"),
         QStringLiteral("Pre-Chorus")},
        {QStringLiteral("ilahi_bolum_ek"),
         QStringLiteral("Ek"),
         QStringLiteral("Tag")},
        {QStringLiteral("ilahi_bolum_son"),
         QStringLiteral("Son"),
         QStringLiteral("Ending")},
        {QStringLiteral("ilahi_bolum_giris"),
         QStringLiteral("Giriş"),
         QStringLiteral("Intro")},
        {QStringLiteral("ilahi_bolum_ara"),
         QStringLiteral("Ara"),
         QStringLiteral("Interlude")},
        {QStringLiteral("ilahi_hata_baslik_bos"),
         QStringLiteral("İlahinin bir başlığı olmalı (en az bir harf ya da rakam)."),
         QStringLiteral("The song needs a title (at least one letter or digit).")},
        {QStringLiteral("ilahi_hata_sozler_bos"),
         QStringLiteral("Sözler boş: en az bir satır yazın."),
         QStringLiteral("The lyrics are empty: write at least one line.")},
        {QStringLiteral("ilahi_hata_uzun"),
         QStringLiteral("%1 en çok %2 karakter olabilir."),
         QStringLiteral("%1 can hold at most %2 characters.")},
        {QStringLiteral("ilahi_hata_karakter"),
         QStringLiteral("%1 kaydedilemeyen bir karakter içeriyor (%2)."),
         QStringLiteral("%1 holds a character that cannot be saved (%2).")},
        {QStringLiteral("ilahi_hata_numara"),
         QStringLiteral("%1 bir sayı olmalı (yalnız rakamlar)."),
         QStringLiteral("%1 must be a number (digits only).")},
        {QStringLiteral("ilahi_kayit_hata_baslik"),
         QStringLiteral("İlahi Kaydedilemedi"),
         QStringLiteral("Song Not Saved")},
        {QStringLiteral("ilahi_kayit_hata_klasor"),
         QStringLiteral("İlahiler klasörü (data/ilahiler) açılamadı ya da oluşturulamadı; hiçbir şey değiştirilmedi."),
         QStringLiteral("The song folder (data/ilahiler) could not be opened or made; nothing was changed.")},
        {QStringLiteral("ilahi_kayit_hata_yedek"),
         QStringLiteral("Eski dosyanın yedeği data/ilahiler_yedek klasörüne alınamadı; hiçbir şey değiştirilmedi."),
         QStringLiteral("The old file could not be backed up into data/ilahiler_yedek; nothing was changed.")},
        {QStringLiteral("ilahi_kayit_hata_yazma"),
         QStringLiteral("İlahi kaydedilmedi: %1. Sözler düzenleyicide duruyor."),
         QStringLiteral("The song was not saved: %1. The words are still in the editor.")},
        {QStringLiteral("ilahi_kayit_hata_tasima"),
         QStringLiteral("Dosya yedek klasörüne ya da geri taşınamadı; hiçbir şey değiştirilmedi."),
         QStringLiteral("The file could not be moved to or from the backup folder; nothing was changed.")},
        {QStringLiteral("ilahi_kayit_hata_geri_okuma"),
         QStringLiteral("Yazılacak dosya aynı sözleri geri vermedi; ilahi kaydedilmedi."),
         QStringLiteral("The file to be written would not read back the same words; the song was not saved.")},
        {QStringLiteral("ilahi_kayit_hata_yok"),
         QStringLiteral("İlahinin dosyası artık yerinde değil."),
         QStringLiteral("The song's file is no longer there.")},
        {QStringLiteral("ilahi_okunamadi"),
         QStringLiteral("%1 ilahisinin dosyası okunamadı; düzenlenemiyor."),
         QStringLiteral("The file of the song %1 could not be read; it cannot be edited.")},
        {QStringLiteral("ilahi_ayni_baslik_baslik"),
         QStringLiteral("Aynı Başlık"),
         QStringLiteral("Same Title")},
        {QStringLiteral("ilahi_ayni_baslik"),
         QStringLiteral("Kütüphanede %1 başlıklı bir ilahi zaten var (%2).\nEskisinin yerine mi konsun (eskisi data/ilahiler_yedek klasörüne alınır), ikisi de mi tutulsun (yenisi \" (2)\" ile)?"),
         QStringLiteral("The library already holds a song titled %1 (%2).\nShould it be replaced (the old one is kept in data/ilahiler_yedek), or both kept (the new one with \" (2)\")?")},
        {QStringLiteral("ilahi_degistir"),
         QStringLiteral("Yerine Koy"),
         QStringLiteral("Replace")},
        {QStringLiteral("ilahi_ikisi"),
         QStringLiteral("İkisini de Tut"),
         QStringLiteral("Keep Both")},
        {QStringLiteral("ilahi_degismis_baslik"),
         QStringLiteral("Dosya Değişmiş"),
         QStringLiteral("File Changed")},
        {QStringLiteral("ilahi_degismis"),
         QStringLiteral("İlahinin dosyası (%1) siz düzenlerken başka bir program (korivel-import ya da başka bir Korivel) tarafından değiştirildi ya da kaldırıldı; üzerine yazılmadı.\nDüzenlediğiniz hâli yanına yeni bir dosya olarak kaydedilsin mi?"),
         QStringLiteral("The song's file (%1) was changed or removed by another program (korivel-import or another Korivel) while you edited it; it was not overwritten.\nShould your version be saved beside it as a new file?")},
        {QStringLiteral("ilahi_sil_soru_baslik"),
         QStringLiteral("İlahiyi Sil"),
         QStringLiteral("Delete Song")},
        {QStringLiteral("ilahi_sil_soru"),
         QStringLiteral("%1 silinsin mi? Dosyası data/ilahiler_yedek klasörüne taşınır; program açıkken ilahi listesinde sağ tıklayarak geri getirilebilir."),
         QStringLiteral("Delete %1? Its file is moved into data/ilahiler_yedek; while the program runs it can be brought back with a right click in the song list.")},
        {QStringLiteral("ilahi_menu_sil"),
         QStringLiteral("İlahiyi Sil"),
         QStringLiteral("Delete Song")},
        {QStringLiteral("ilahi_geri_getir"),
         QStringLiteral("Silinen İlahiyi Geri Getir: %1"),
         QStringLiteral("Bring Back Deleted Song: %1")},
        {QStringLiteral("ilahi_kaydedildi"),
         QStringLiteral("%1 kaydedildi (%2)."),
         QStringLiteral("%1 saved (%2).")},
        {QStringLiteral("ilahi_silindi"),
         QStringLiteral("%1 silindi; geri getirmek için ilahi listesinde sağ tıklayın."),
         QStringLiteral("%1 deleted; right-click in the song list to bring it back.")},
        {QStringLiteral("ilahi_geri_geldi"),
         QStringLiteral("%1 geri getirildi."),
         QStringLiteral("%1 brought back.")},
        // --- end of song editor ---
        // Older book names and damage in real Bibles: the verse field's
        // hint, the bible command's mends and numbering differences.
        {QStringLiteral("pasaj_eksik_ayet"), QStringLiteral("%1 yok"),
         QStringLiteral("%1 missing")},
        {QStringLiteral("pasaj_birlesik_ayet"), QStringLiteral("%1 birleşik"),
         QStringLiteral("%1 joined")},
        {QStringLiteral("pasaj_kitap_bilinmiyor"),
         QStringLiteral("'%1' bir kitap adı olarak bilinmiyor"),
         QStringLiteral("'%1' is not known as the name of a book")},
        {QStringLiteral("ice_aktar_slayt_degisiklik"),
         QStringLiteral("%1: slaytlarda görünecek düzeltmeler:"),
         QStringLiteral("%1: mends that change the slides:")},
        {QStringLiteral("ice_aktar_hasar_rakam_satir"),
         QStringLiteral("Şiir satırlarının numaraları (büyük harften önce tek başına duran "
                        "rakamlar) satır sonu yapıldı: %1, ayet sayısı: %2 (--keep-verse-digits "
                        "bunları bırakır)"),
         QStringLiteral("A poem's line numbers (lone digits standing before a capital letter) "
                        "made line breaks: %1, in verses: %2 (--keep-verse-digits keeps them)")},
        {QStringLiteral("ice_aktar_hasar_rakam_az"),
         QStringLiteral("Büyük harften önce tek başına duran rakam: %1, ayet sayısı: %2; %3 "
                        "ayetten azında olduğu için metinde bırakıldı (--drop-verse-digits "
                        "bunları satır sonu yapar)"),
         QStringLiteral("Lone digits standing before a capital letter: %1, in verses: %2; kept "
                        "in the text, being in fewer than %3 verses (--drop-verse-digits makes "
                        "them line breaks)")},
        {QStringLiteral("ice_aktar_hasar_rakam_birakildi"),
         QStringLiteral("Büyük harften önce tek başına duran rakam: %1, ayet sayısı: %2; "
                        "--keep-verse-digits ile metinde bırakıldı"),
         QStringLiteral("Lone digits standing before a capital letter: %1, in verses: %2; kept "
                        "in the text with --keep-verse-digits")},
        {QStringLiteral("ice_aktar_hasar_baslik"),
         QStringLiteral("Bir sonraki mezmurun başlığı (\"Psalm 24 ...\") önceki ayetin "
                        "sonundan çıkarıldı: %1"),
         QStringLiteral("The next psalm's title (\"Psalm 24 ...\") taken off the end of the "
                        "verse before: %1")},
        {QStringLiteral("ice_aktar_hasar_kesme"),
         QStringLiteral("Kesme işareti yerine yazılmış ` ya da \u00B4 işaretleri U+2019 (alıntı "
                        "açılışında U+2018) yapıldı: %1, ayet sayısı: %2"),
         QStringLiteral("Backticks or acute accents standing for apostrophes made U+2019 "
                        "(U+2018 where a quotation opens): %1, in verses: %2")},
        {QStringLiteral("ice_aktar_ayrinti_rakam"),
         QStringLiteral("%1: tek başına duran rakamların ayetleri: %2"),
         QStringLiteral("%1: verses with lone digits: %2")},
        {QStringLiteral("ice_aktar_ayrinti_baslik"),
         QStringLiteral("%1: sonundan mezmur başlığı çıkarılan ayetler: %2"),
         QStringLiteral("%1: verses whose end lost the next psalm's title: %2")},
        {QStringLiteral("ice_aktar_ayrinti_kesme"),
         QStringLiteral("%1: kesme işareti düzeltilen ayetler: %2"),
         QStringLiteral("%1: verses with apostrophes mended: %2")},
        {QStringLiteral("ice_aktar_rakam_secenekleri"),
         QStringLiteral("--keep-verse-digits ile --drop-verse-digits birlikte verilemez."),
         QStringLiteral("--keep-verse-digits and --drop-verse-digits cannot be given together.")},
        {QStringLiteral("ice_aktar_tamlik_numara"),
         QStringLiteral("Standarttan farklı numaralanmış (eksik ya da fazla ayet değil): %1"),
         QStringLiteral("Numbered otherwise than the standard (no verse missing or beyond): %1")},
        {QStringLiteral("ice_aktar_numara_daha"), QStringLiteral("  ... ve %1 tane daha"),
         QStringLiteral("  ... and %1 more")},
        {QStringLiteral("ice_aktar_numara_olarak"), QStringLiteral("  %1, %2 olarak numaralanmış"),
         QStringLiteral("  %1 numbered as %2")},
        {QStringLiteral("ice_aktar_numara_baslik"),
         QStringLiteral("  %1: başlık ayet olarak sayılmış, ayetler bir ya da iki ileride (%2 "
                        "mezmur)"),
         QStringLiteral("  %1: the title counted as a verse, the verses one or two on "
                        "(%2{ psalm| psalms})")},
        // --- files kept whole: settings too large, recovery kept aside, bounds on saving ---
        {QStringLiteral("ayarlar_buyuk_baslik"), QStringLiteral("Ayarlar okunmadı"),
         QStringLiteral("Settings not read")},
        // %1 is the settings file, %2 the bound in MB.
        {QStringLiteral("ayarlar_buyuk_mesaj"),
         QStringLiteral("Ayar dosyası (%1) %2 MB'tan büyük; okunmadı. Korivel bu çalışmada "
                        "varsayılan ayarlarla çalışıyor ve dosyaya dokunmuyor: bu çalışmada "
                        "değiştirilen ayarlar saklanmaz."),
         QStringLiteral("The settings file (%1) is larger than %2 MB and was not read. Korivel "
                        "runs on its default settings this time and leaves the file as it is: "
                        "settings changed in this run are not kept.")},
        {QStringLiteral("kurtarma_okunamadi_baslik"), QStringLiteral("Kurtarma dosyası okunamadı"),
         QStringLiteral("Recovery file could not be read")},
        // %1 is the name the file was kept under, %2 the reason.
        {QStringLiteral("kurtarma_okunamadi_mesaj"),
         QStringLiteral("Önceki çalışmadan kalan kurtarma dosyası açılamadı. Silinmedi; şu "
                        "adla saklandı:\n%1\n\n%2"),
         QStringLiteral("The recovery file the last run left could not be opened. It was not "
                        "deleted; it is kept as:\n%1\n\n%2")},
        // %1 is the bound in MB.
        {QStringLiteral("servis_hata_kayit_buyuk"),
         QStringLiteral("Çalışma alanı servis dosyası olarak %1 MB'ı geçer; bu kadar büyük bir "
                        "dosya açılamaz. Bazı öğeleri (uzun metinleri) çıkarın."),
         QStringLiteral("The workspace would make a service file of more than %1 MB, which "
                        "could not be opened again. Take some entries (long texts) out.")},
        // %1 is the workspace's entry count, %2 the bound.
        {QStringLiteral("servis_hata_kayit_cok_oge"),
         QStringLiteral("Çalışma alanında %1 öğe var; bir servis dosyası en çok %2 öğe tutar."),
         QStringLiteral("The workspace holds %1 entries; a service file holds at most %2.")},
        {QStringLiteral("servis_ozet_kayit_buyuk"),
         QStringLiteral("Çalışma alanı kaydedilemeyecek kadar büyük."),
         QStringLiteral("The workspace is too large to save.")},
        // The bound on all members of a zip together; %1 is it in MB.
        {QStringLiteral("ice_aktar_zip_toplam"),
         QStringLiteral("Arşivden çıkarılanlar birlikte en çok %1 MB olabilir; bu sınır "
                        "doldu, atlandı."),
         QStringLiteral("What is unpacked from one archive may be at most %1 MB together; that "
                        "bound is used up, passed over.")},
        {QStringLiteral("ice_aktar_sorun_onarim_buyuk"),
         QStringLiteral("Bozuk OSIS onarılsaydı iki katından büyük olurdu; onarılmadı."),
         QStringLiteral("Mending this broken OSIS would more than double its size; it was not "
                        "mended.")},
        // %1 is the source, %2 the first verse given twice, %3 their count, %4 the verse file.
        {QStringLiteral("ice_aktar_ozet_cakisma_kaynak"),
         QStringLiteral("%1 aynı ayetleri iki kitap adıyla iki kez veriyor, ilki %2 (iki kez "
                        "verilen ayet: %3). Ayet dosyası tek bir çeviri tutar: hiçbir şey "
                        "yazılmadı, %4 olduğu gibi kaldı."),
         QStringLiteral("%1 gives the same verses twice, under two names of one book, the first "
                        "%2 (verses given twice: %3). A verse file holds one translation: "
                        "nothing was written, %4 is left as it was.")},
        // --- end of files kept whole ---
        // --- song import: choruses as sung, texts that are no song ---
        {QStringLiteral("sarki_aktar_not_nakarat_isaret"),
         QStringLiteral("nakarat (%1) dosyadaki nakarat işaretlerinin yerinde de söylenecek "
                        "(kapatmak için: --no-chorus-repeat)"),
         QStringLiteral("the chorus (%1) is also sung where the file marks it "
                        "(--no-chorus-repeat turns this off)")},
        {QStringLiteral("sarki_aktar_not_nakarat_yok"),
         QStringLiteral("\"%1\" işareti (%2. satır) bir nakarat anıyor, ama ilahide öyle bir "
                        "nakarat yok; bir şey eklenmedi"),
         QStringLiteral("the mark \"%1\" (line %2) names a chorus the song does not have; "
                        "nothing was added")},
        {QStringLiteral("sarki_aktar_atla_belge"),
         QStringLiteral("bir lisans ya da belge dosyası (LICENSE, COPYING, README), ilahi "
                        "değil."),
         QStringLiteral("a licence or read-me file (LICENSE, COPYING, README), not a song.")},
        {QStringLiteral("sarki_aktar_atla_duz_yazi"),
         QStringLiteral("satırları çoğunlukla %1 karakterden uzun: düz yazı, ilahi değil."),
         QStringLiteral("most of its lines are longer than %1 characters: prose, not a song.")},
        {QStringLiteral("sarki_aktar_atla_cok_bolum"),
         QStringLiteral("%1 bölüm: bir ilahi en çok %2 bölüm tutar; ilahi olarak okunmadı."),
         QStringLiteral("%1 sections: a song holds at most %2; not read as a song.")},
        // --- end of song import: choruses as sung ---
        // The order of service on paper: the sheet, the print dialog, the PDF
        // beside the deck and their settings.
        {QStringLiteral("program_baslik"), QStringLiteral("Ayin Programı"),
         QStringLiteral("Order of Service")},
        // %1: this page, %2: the pages.
        {QStringLiteral("program_sayfa"), QStringLiteral("Sayfa %1 / %2"),
         QStringLiteral("Page %1 of %2")},
        {QStringLiteral("bolum_adi_v"), QStringLiteral("Kıta"), QStringLiteral("Verse")},
        {QStringLiteral("bolum_adi_c"), QStringLiteral("Nakarat"), QStringLiteral("Chorus")},
        {QStringLiteral("bolum_adi_b"), QStringLiteral("Köprü"), QStringLiteral("Bridge")},
        {QStringLiteral("bolum_adi_p"), QStringLiteral("Ön nakarat"), QStringLiteral("Pre-chorus")},
        {QStringLiteral("bolum_adi_t"), QStringLiteral("Ek"), QStringLiteral("Tag")},
        {QStringLiteral("bolum_adi_e"), QStringLiteral("Son"), QStringLiteral("Ending")},
        {QStringLiteral("bolum_adi_i"), QStringLiteral("Giriş"), QStringLiteral("Intro")},
        {QStringLiteral("bolum_adi_a"), QStringLiteral("Ara"), QStringLiteral("Interlude")},
        {QStringLiteral("yazdir_baslik"), QStringLiteral("Ayin Programını Yazdır"),
         QStringLiteral("Print the Order of Service")},
        {QStringLiteral("yazdir_buyuk"), QStringLiteral("Büyük harfle"),
         QStringLiteral("Large print")},
        {QStringLiteral("yazdir_secenekler"), QStringLiteral("Ayin programı"),
         QStringLiteral("Order of service")},
        {QStringLiteral("yazdir_hata"),
         QStringLiteral("Ayin programı yazdırılamadı: yazıcı ya da dosya açılamadı."),
         QStringLiteral("The order of service could not be printed: the printer or the file "
                        "could not be opened.")},
        // %1: the file written.
        {QStringLiteral("program_kaydedildi"),
         QStringLiteral("Ayin programı da kaydedildi: %1"),
         QStringLiteral("The order of service was saved too: %1")},
        // %1: the file, %2: why.
        {QStringLiteral("program_kaydedilemedi"),
         QStringLiteral("Ayin programı kaydedilemedi (%1): %2"),
         QStringLiteral("The order of service could not be saved (%1): %2")},
        {QStringLiteral("ayarlar_program"), QStringLiteral("Ayin programı"),
         QStringLiteral("Order of service")},
        {QStringLiteral("ayarlar_program_pdf"),
         QStringLiteral("Her sunumla programı PDF olarak da kaydet (Pazar_Programi.pdf)"),
         QStringLiteral("Also save it as a PDF with every deck (Pazar_Programi.pdf)")},
        {QStringLiteral("ayarlar_program_pdf_ipucu"),
         QStringLiteral("Sunumun yanına, sırayı ve bütün sözleri tutan bir sayfa; Ctrl+P onu "
                        "yazdırır."),
         QStringLiteral("A sheet beside the deck with the order and every word; Ctrl+P prints "
                        "it.")},
        {QStringLiteral("ayarlar_program_buyuk"), QStringLiteral("Büyük harfle"),
         QStringLiteral("Large print")},
        // --- end of the order of service ---
        // Hymn numbers and pasted service lists.
        {QStringLiteral("liste_baslik"), QStringLiteral("Yapıştırılan liste"),
         QStringLiteral("Pasted list")},
        {QStringLiteral("liste_eklendi"),
         QStringLiteral("%2 satırdan %1 tanesi çalışma alanına eklendi."),
         QStringLiteral("%1 of %2 lines added to the workspace.")},
        {QStringLiteral("liste_bulunamadi"), QStringLiteral("Bulunamayan satırlar:"),
         QStringLiteral("Lines not found:")},
        {QStringLiteral("liste_daha"), QStringLiteral("... ve %1 satır daha"),
         QStringLiteral("... and %1 more")},
        {QStringLiteral("liste_sinir"),
         QStringLiteral("Yalnız ilk %1 satır alındı; kalan %2 satır alınmadı."),
         QStringLiteral("Only the first %1 lines were taken; the other %2 were left out.")},
        {QStringLiteral("liste_kesildi"),
         QStringLiteral("Metin çok uzundu: yalnız ilk %1 karakteri okundu."),
         QStringLiteral("The text was too long: only its first %1 characters were read.")},
        {QStringLiteral("ayarlar_ilahi_kitabi"), QStringLiteral("İlahi kitabı"),
         QStringLiteral("Hymnal")},
        {QStringLiteral("ayarlar_ana_kitap"), QStringLiteral("Numarayla aranan kitap"),
         QStringLiteral("Numbers are looked up in")},
        {QStringLiteral("ayarlar_adsiz_kitap"), QStringLiteral("(adı olmayan kitap)"),
         QStringLiteral("(hymnal without a name)")},
        // --- end of hymn numbers and pasted lists ---
        // --- two translations: the second verse file ---
        {QStringLiteral("ice_aktar_yardim_ikinci"),
         QStringLiteral(
             "bible --second: ikinci bir çeviriyi data/kutsal_kitap_2.json dosyasına aktarır "
             "(aynı denetimler,\n"
             "  sınırlar ve yedekler: kutsal_kitap_2-YYYYAAGG-SSDDss.json.bak); kutsal_kitap.json "
             "yalnızca okunur.\n"
             "  Önce birinci çeviri (--second olmadan) aktarılmış olmalı. İki çeviri kitap, bölüm "
             "ve ayetle\n"
             "  eşleştirilir; rapor ikisinin ne kadar örtüştüğünü ve ayet numaralarının nerede "
             "ayrıldığını söyler."),
         QStringLiteral(
             "bible --second: imports a second translation into data/kutsal_kitap_2.json (the "
             "same checks,\n"
             "  bounds and backups: kutsal_kitap_2-YYYYMMDD-HHMMSS.json.bak); kutsal_kitap.json "
             "is only read.\n"
             "  The first translation must be imported first (without --second). The two are "
             "paired by book,\n"
             "  chapter and verse; the report says how far they agree and where their verse "
             "numbers part.")},
        {QStringLiteral("ice_aktar_ikinci_ilk_yok"),
         QStringLiteral("İkinci çeviri birinciyle ayet ayet eşleştirilir, ama birinci çeviri "
                        "(%1) yok ya da kullanılamıyor: önce onu --second olmadan aktarın. "
                        "Hiçbir şey yazılmadı."),
         QStringLiteral("The second translation is paired verse by verse with the first, but the "
                        "first translation (%1) is missing or cannot be used: import it first, "
                        "without --second. Nothing was written.")},
        {QStringLiteral("ice_aktar_ayni_ceviri"),
         QStringLiteral("Bu, birinciyle aynı çeviri: ikisinin tuttuğu %1 ayetin hepsi aynı. "
                        "Hiçbir şey yazılmadı, %2 olduğu gibi kaldı."),
         QStringLiteral("This is the same translation as the first: all %1 verses both hold "
                        "read the same. Nothing was written, %2 is left as it was.")},
        {QStringLiteral("ice_aktar_iki_ceviri_uyum"),
         QStringLiteral("İki çeviri: %1 ayet ikisinde de var, %2 yalnız birincide, %3 yalnız "
                        "ikincide."),
         QStringLiteral("The two translations: %1 verses are in both, %2 only in the first, %3 "
                        "only in the second.")},
        {QStringLiteral("ice_aktar_iki_ceviri_mezmur"),
         QStringLiteral("%1 mezmurda çevirilerden biri başlığı ayet sayıyor (ilki %2); ayetler "
                        "başlıktan sonra eşleştirildi."),
         QStringLiteral("In %1 psalms one translation counts the title as a verse (the first %2); "
                        "their verses are paired after the title.")},
        {QStringLiteral("ice_aktar_iki_ceviri_birlesik"),
         QStringLiteral("%1 yerde çevirilerden biri ötekinin ayrı verdiği ayetleri birleştiriyor "
                        "(ilki %2); bunlar birlikte gösterilir."),
         QStringLiteral("In %1 places one translation joins verses the other gives apart (the "
                        "first %2); they are shown together.")},
        {QStringLiteral("ceviri_birinci"), QStringLiteral("Birinci çeviri"),
         QStringLiteral("First translation")},
        {QStringLiteral("ceviri_ikinci"), QStringLiteral("İkinci çeviri"),
         QStringLiteral("Second translation")},
        {QStringLiteral("ceviri_ikisi"), QStringLiteral("İki çeviri birlikte"),
         QStringLiteral("Both translations")},
        {QStringLiteral("erisim_ceviri_ad"), QStringLiteral("Ayetlerin çevirisi"),
         QStringLiteral("Translation of the verses")},
        {QStringLiteral("erisim_ceviri_aciklama"),
         QStringLiteral("Bu servisin ayet slaytlarının hangi çeviriyi göstereceği"),
         QStringLiteral("Which translation this service's verse slides show")},
        {QStringLiteral("ayarlar_ceviri"), QStringLiteral("Yeni bir serviste ayetler"),
         QStringLiteral("Verses in a new service")},
        {QStringLiteral("ceviri_bilinmiyor"),
         QStringLiteral("Servis dosyası bilinmeyen bir çeviri seçimi tutuyor; birinci çeviri "
                        "gösteriliyor."),
         QStringLiteral("The service file holds a translation choice this program does not know; "
                        "the first translation is shown.")},
        {QStringLiteral("ceviri_servisin"), QStringLiteral("Servisin seçimi"),
         QStringLiteral("As the service")},
        // --- end of two translations ---
        // --- song credits and the CCLI licence ---
        {QStringLiteral("ayarlar_kunye"), QStringLiteral("Şarkı künyesi"),
         QStringLiteral("Song credits")},
        {QStringLiteral("ayarlar_kunye_slayt"), QStringLiteral("Künye satırı"),
         QStringLiteral("Credits line")},
        {QStringLiteral("ayarlar_kunye_yok"), QStringLiteral("Gösterme"),
         QStringLiteral("Not shown")},
        {QStringLiteral("ayarlar_kunye_ilk"), QStringLiteral("İlahinin ilk slaytında"),
         QStringLiteral("On a song's first slide")},
        {QStringLiteral("ayarlar_kunye_son"), QStringLiteral("İlahinin son slaytında"),
         QStringLiteral("On a song's last slide")},
        {QStringLiteral("ayarlar_kunye_her"), QStringLiteral("İlahinin her slaytında"),
         QStringLiteral("On every slide of a song")},
        {QStringLiteral("ayarlar_kunye_ipucu"),
         QStringLiteral(
             "Yazarlar, telif hakkı ve CCLI numarası, altbilginin üstünde küçük bir satırda"),
         QStringLiteral("Authors, copyright and CCLI number, in a small line above the footer")},
        {QStringLiteral("ayarlar_lisans"), QStringLiteral("CCLI lisans numarası"),
         QStringLiteral("CCLI licence number")},
        {QStringLiteral("ayarlar_lisans_ornek"), QStringLiteral("ör. 1234567"),
         QStringLiteral("e.g. 1234567")},
        {QStringLiteral("ayarlar_lisans_gecersiz"),
         QStringLiteral("lisans numarası yalnızca rakamlardan oluşur (en çok %1)"),
         QStringLiteral("a licence number is digits only (at most %1)")},
        {QStringLiteral("kunye_lisans"), QStringLiteral("CCLI Lisans No."),
         QStringLiteral("CCLI Licence No.")},
        // --- the song-usage log and report ---
        {QStringLiteral("ayarlar_rapor"), QStringLiteral("Şarkı kullanım raporu"),
         QStringLiteral("Song usage report")},
        {QStringLiteral("ayarlar_rapor_bas"), QStringLiteral("İlk gün"), QStringLiteral("From")},
        {QStringLiteral("ayarlar_rapor_son"), QStringLiteral("Son gün"), QStringLiteral("To")},
        {QStringLiteral("ayarlar_rapor_kaydet"), QStringLiteral("Raporu kaydet..."),
         QStringLiteral("Save the report...")},
        {QStringLiteral("ayarlar_rapor_ipucu"),
         QStringLiteral("Bu aralıkta kullanılan her ilahi bir kez, kaç pazar kullanıldığıyla; "
                        "lisans raporu için CSV"),
         QStringLiteral("Each song used in the range once, with the number of services it was used "
                        "in; CSV for a licence report")},
        {QStringLiteral("ayarlar_rapor_penceresi"), QStringLiteral("Kullanım raporunu kaydet"),
         QStringLiteral("Save the usage report")},
        {QStringLiteral("ayarlar_rapor_suzgec"), QStringLiteral("CSV dosyaları (*.csv)"),
         QStringLiteral("CSV files (*.csv)")},
        {QStringLiteral("kullanim_ters_aralik"),
         QStringLiteral("Son gün ilk günden önce: rapor yapılmadı."),
         QStringLiteral("The last day is before the first: no report was made.")},
        {QStringLiteral("kullanim_dosya_degil"),
         QStringLiteral("Kullanım kaydı okunamadı: %1 bir dosya değil."),
         QStringLiteral("The usage log could not be read: %1 is not a file.")},
        {QStringLiteral("kullanim_cok_buyuk"),
         QStringLiteral("Kullanım kaydı okunamadı: %1 çok büyük."),
         QStringLiteral("The usage log could not be read: %1 is too large.")},
        {QStringLiteral("kullanim_okunamadi"), QStringLiteral("Kullanım kaydı okunamadı (%1): %2"),
         QStringLiteral("The usage log could not be read (%1): %2")},
        {QStringLiteral("kullanim_bozuk_satir"),
         QStringLiteral("Kullanım kaydının %1 satırı okunamadı ve rapora girmedi."),
         QStringLiteral("%1 lines of the usage log could not be read and are not in the report.")},
        {QStringLiteral("kullanim_rapor_kaydedildi"),
         QStringLiteral("%1 ilahilik rapor kaydedildi: %2"),
         QStringLiteral("The report of %1 songs was saved: %2")},
        {QStringLiteral("kullanim_rapor_yazilamadi"),
         QStringLiteral("Rapor kaydedilemedi (%1): %2"),
         QStringLiteral("The report could not be saved (%1): %2")},
        {QStringLiteral("kullanim_kaydi_yazilamadi"),
         QStringLiteral("İlahiler kullanım kaydına yazılamadı (%1): %2"),
         QStringLiteral("The songs could not be added to the usage log (%1): %2")},
        {QStringLiteral("kullanim_sutun_baslik"), QStringLiteral("Başlık"),
         QStringLiteral("Title")},
        {QStringLiteral("kullanim_sutun_yazarlar"), QStringLiteral("Yazarlar"),
         QStringLiteral("Authors")},
        {QStringLiteral("kullanim_sutun_telif"), QStringLiteral("Telif hakkı"),
         QStringLiteral("Copyright")},
        {QStringLiteral("kullanim_sutun_ccli"), QStringLiteral("CCLI şarkı no."),
         QStringLiteral("CCLI Song Number")},
        {QStringLiteral("kullanim_sutun_numara"), QStringLiteral("İlahi no."),
         QStringLiteral("Hymn Number")},
        {QStringLiteral("kullanim_sutun_sayi"), QStringLiteral("Kullanım sayısı"),
         QStringLiteral("Times Used")},
        // --- presenter notes ---
        {QStringLiteral("ayarlar_notlar"), QStringLiteral("Slaytlara sunucu notu ekle"),
         QStringLiteral("Add presenter notes to the slides")},
        {QStringLiteral("ayarlar_notlar_ipucu"),
         QStringLiteral(
             "Sunucu görünümünde her slaytın bölümü ve sıradaki satır ya da öğe görünür"),
         QStringLiteral("The presenter view shows each slide's section and the line or entry that "
                        "comes next")},
        {QStringLiteral("notlar_sonraki"), QStringLiteral("Sonraki: %1"),
         QStringLiteral("Next: %1")},
        {QStringLiteral("notlar_kita"), QStringLiteral("Kıta"), QStringLiteral("Verse")},
        {QStringLiteral("notlar_nakarat"), QStringLiteral("Nakarat"), QStringLiteral("Chorus")},
        {QStringLiteral("notlar_kopru"), QStringLiteral("Köprü"), QStringLiteral("Bridge")},
        {QStringLiteral("notlar_on_nakarat"), QStringLiteral("Ön nakarat"),
         QStringLiteral("Pre-chorus")},
        {QStringLiteral("notlar_giris"), QStringLiteral("Giriş"), QStringLiteral("Intro")},
        {QStringLiteral("notlar_bitis"), QStringLiteral("Bitiş"), QStringLiteral("Ending")},
        // --- songs in two languages ---
        {QStringLiteral("sarki_aktar_yardim_diller"),
         QStringLiteral(
             "songs, iki dilli ilahiler: ilk iki dil tutulur, ikincisi ilahi dosyasının "
             "<lyrics_2> öğesinde.\n"
             "  OpenLyrics: kıtaların ve başlıkların lang değeri. Düz metin: her dil kendi "
             "satırındaki bir dil\n"
             "  işaretiyle başlar, \"[dil: tr]\" ya da \"[language: en]\", sonra o dilde "
             "başlık ve kıtalar.\n"
             "  ChordPro: \"{meta: language en}\" satırı ikinci dili başlatır, kendi "
             "{title: ...} satırıyla."),
         QStringLiteral(
             "songs in two languages: the first two languages are kept, the second in the song "
             "file's <lyrics_2>.\n"
             "  OpenLyrics: the lang of the verses and titles. Plain text: each language starts "
             "with a language\n"
             "  mark on a line of its own, \"[language: en]\" or \"[dil: tr]\", then its "
             "title and sections.\n"
             "  ChordPro: a line \"{meta: language en}\" starts the second language, with its "
             "own {title: ...} line.")},
        {QStringLiteral("sarki_aktar_not_diger_diller"),
         QStringLiteral("ilahi ikiden fazla dilde; ilk iki dil tutuldu, şunlar tutulmadı: %1"),
         QStringLiteral("the song is in more than two languages; the first two were kept, not "
                        "these: %1")},
        {QStringLiteral("sarki_aktar_not_dil_bos"),
         QStringLiteral("\"%1\" dil işaretinden (%2. satır) sonra söz yok"),
         QStringLiteral("the language mark \"%1\" (line %2) has no lyrics after it")},
        {QStringLiteral("sarki_duzenle_ikinci_dil"), QStringLiteral("İkinci dilde sözler:"),
         QStringLiteral("Lyrics in a second language:")},
        {QStringLiteral("erisim_sarki_ikinci_dil"), QStringLiteral("İkinci dilde sözler"),
         QStringLiteral("Lyrics in the second language")},
        {QStringLiteral("erisim_sarki_ikinci_dil_aciklama"),
         QStringLiteral("İlahinin ikinci dildeki sözleri, ilk dildeki gibi bölüm bölüm; boş "
                        "bırakılabilir"),
         QStringLiteral("The song's lyrics in its second language, section by section as in the "
                        "first; may be left empty")},
        // --- end of songs in two languages ---
        // --- the deck writer's failures (%1: the deck, unless said otherwise) ---
        // %1: the writer's own description.
        {QStringLiteral("sunum_hata_ic"),
         QStringLiteral("Sunum hazırlanamadı; programın kendi hatası: %1"),
         QStringLiteral("The presentation could not be built; a fault of the program: %1")},
        {QStringLiteral("sunum_hata_bellek"),
         QStringLiteral("Sunumu hazırlamaya yetecek bellek yok."),
         QStringLiteral("There is not enough memory to build the presentation.")},
        {QStringLiteral("sunum_hata_ad_yok"),
         QStringLiteral("Sunum kaydedilemedi: dosya adı verilmedi."),
         QStringLiteral("The presentation could not be saved: no file name was given.")},
        // %2: the folder.
        {QStringLiteral("sunum_hata_klasor_yok"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: \"%2\" klasörü yok."),
         QStringLiteral("The presentation could not be saved as \"%1\": the folder "
                        "\"%2\" does not exist.")},
        // %2: the folder.
        {QStringLiteral("sunum_hata_klasor_degil"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: \"%2\" bir klasör "
                        "değil."),
         QStringLiteral("The presentation could not be saved as \"%1\": \"%2\" "
                        "is not a folder.")},
        {QStringLiteral("sunum_hata_yol_kapali"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: o adda bir klasör ya da "
                        "sıradan olmayan bir dosya yolu kapatıyor."),
         QStringLiteral("The presentation could not be saved as \"%1\": a folder or a "
                        "file that is not a regular file is in the way.")},
        {QStringLiteral("sunum_hata_yazma_korumali"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: dosya yazmaya karşı "
                        "korumalı."),
         QStringLiteral("The presentation could not be saved as \"%1\": the file is "
                        "write-protected.")},
        // %2: the folder, %3: the system's words.
        {QStringLiteral("sunum_hata_klasore_yazilamiyor"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: \"%2\" klasörüne "
                        "dosya yazılamıyor (%3)."),
         QStringLiteral("The presentation could not be saved as \"%1\": no file can be "
                        "written in the folder \"%2\" (%3).")},
        // %2: the system's words.
        {QStringLiteral("sunum_hata_yazilamadi"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: dosya yazılamadı (%2); o "
                        "adda önceki bir dosya olduğu gibi bırakıldı."),
         QStringLiteral("The presentation could not be saved as \"%1\": writing the "
                        "file failed (%2); an earlier file of that name was left as it was.")},
        // %2: the system's words.
        {QStringLiteral("sunum_hata_degistirilemedi"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: biten dosya eskisinin "
                        "yerine konamadı (%2)."),
         QStringLiteral("The presentation could not be saved as \"%1\": the finished "
                        "file could not replace the old one (%2).")},
        // %2: the system's or the zip library's words.
        {QStringLiteral("sunum_hata_kaydedilemedi"),
         QStringLiteral("Sunum \"%1\" olarak kaydedilemedi: %2."),
         QStringLiteral("The presentation could not be saved as \"%1\": %2.")},
        // %1: the picture.
        {QStringLiteral("sunum_hata_resim"),
         QStringLiteral("\"%1\" resmi kullanılamıyor: dosya yok, okunamıyor ya da "
                        "kullanılabilen bir PNG veya JPEG resmi değil."),
         QStringLiteral("The picture \"%1\" cannot be used: the file is missing, "
                        "cannot be read, or is no PNG or JPEG picture that can be used.")},
        // %1: the text, %2: the character (U+0001).
        {QStringLiteral("sunum_hata_metin"),
         QStringLiteral("\"%1\" metni sunuma yazılamıyor: bir sunum dosyasının "
                        "tutamadığı %2 karakterini içeriyor."),
         QStringLiteral("The text \"%1\" cannot be stored in the presentation: it "
                        "holds the character %2, which a presentation file cannot hold.")},
        // %1: the text, %2: the character.
        {QStringLiteral("sunum_hata_metin_yarim"),
         QStringLiteral("\"%1\" metni sunuma yazılamıyor: bozuk bir karakter çiftinin "
                        "yarısı olan %2 karakterini içeriyor."),
         QStringLiteral("The text \"%1\" cannot be stored in the presentation: it "
                        "holds the character %2 (half of a broken character pair), which a "
                        "presentation file cannot hold.")},
        // --- end of the deck writer's failures ---
    };
    // Returned by reference, so callers share the one table and none of its texts are copied. The
    // table is static and lives until the program ends, so the reference does not dangle after the
    // call.
    return table;
}

// Splits the rows into the two language maps in one pass. The row {"soru_evet", "Evet", "Yes"}
// becomes "soru_evet" → "Evet" in the first map and "soru_evet" → "Yes" in the second. The
// parameter hides the function rows() inside this body, so the result depends on the list passed
// in and on nothing else. An empty list still gives both languages, each with an empty map.
LangData table_of(const QList<TextRow>& rows)
{
    TextMap tr;
    TextMap en;
    // The list is const here, so the loop reads the shared table in place; a loop over a non-const
    // QList that shares its data could first make a copy of it.
    for (const TextRow& row : rows) {
        // This insert and the next use the same key, which is what keeps the two maps equal in
        // their keys. A text for one language only cannot be expressed: its partner would be
        // stored as an empty string, not left out.
        tr.insert(row.key, row.tr);
        en.insert(row.key, row.en);
    }
    // "tr" and "en" are the names a caller picks a language by, and they are spelled here and not
    // in the table. A third language would need a new member in TextRow, a text in each row, a map
    // filled in the loop above and an entry in this list; without the last one its texts would be
    // read in and then lost.
    return {{QStringLiteral("tr"), tr}, {QStringLiteral("en"), en}};
}

// Collects the keys in row order and leaves the texts behind. Unlike a map's keys, the list keeps
// the table's own order and would keep a repeated key as well, so its length is the number of
// rows: two rows under one key count as two.
QStringList keys_of(const QList<TextRow>& rows)
{
    QStringList list;
    // Adding at the end is what carries the table's order over: "ilahiler" comes first, "tut_ok"
    // is the 18th and "sunum_hata_metin_yarim" the last.
    for (const TextRow& row : rows)
        list << row.key;
    return list;
}

} // namespace

// Gives the caller maps of its own, returned by value and filled anew at each call; only the table
// behind them is kept. Changing the returned maps therefore alters neither the table nor what a
// later call returns. As a call walks the whole table, code that needs many texts does better to
// keep one result than to call this for each text.
LangData make_lang_data()
{
    // The first call builds the table inside rows(); later calls find it ready and only fill the
    // maps.
    return table_of(rows());
}

// The keys in table order, the same list at each call. It comes from the rows themselves and not
// from a second list kept by hand, so a row added to the table appears here with no other change.
const QStringList& text_keys()
{
    // Filled at the first call and then kept, as the table cannot change while the program runs.
    // Because both this list and the table are made on demand inside functions, a call made while
    // another source file's globals are being set up still finds the table built; two globals in
    // different source files would have no such fixed order.
    static const QStringList keys = keys_of(rows());
    // A reference to the kept list, valid until the program ends; a caller that wants to sort or
    // filter the keys has to take a copy.
    return keys;
}
