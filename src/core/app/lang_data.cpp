#include "app/lang_data.h"

namespace {

struct TextRow {
    QString key;
    QString tr;
    QString en;
};

// Lines 2 and 7 are empty; no line feed after the last line.
QString turkish_guide()
{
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
        {QStringLiteral("metin_kural"),
         QStringLiteral("Bir slayta en çok dört satır sığar; [ ya da . ile başlayan satırlar "
                        "slayta konmaz."),
         QStringLiteral("One slide holds up to four lines; lines that start with [ or . are left "
                        "off the slides.")},
        {QStringLiteral("metin_ekle_dugme"), QStringLiteral("Ekle"), QStringLiteral("Add")},
        {QStringLiteral("metin_kaydet_dugme"), QStringLiteral("Kaydet"), QStringLiteral("Save")},
        {QStringLiteral("metin_vazgec_dugme"), QStringLiteral("Vazgeç"),
         QStringLiteral("Cancel")},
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
         QStringLiteral("Diskte yer kalmadı; biraz yer açıp yeniden deneyin."),
         QStringLiteral("There is no room left on the disk; make some room and try again.")},
        {QStringLiteral("servis_ozet_salt_okunur"),
         QStringLiteral("Bu diske yazılamıyor; başka bir yer seçin."),
         QStringLiteral("Nothing can be written to this disk; choose another place.")},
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
    };
    return table;
}

LangData table_of(const QList<TextRow>& rows)
{
    TextMap tr;
    TextMap en;
    for (const TextRow& row : rows) {
        tr.insert(row.key, row.tr);
        en.insert(row.key, row.en);
    }
    return {{QStringLiteral("tr"), tr}, {QStringLiteral("en"), en}};
}

QStringList keys_of(const QList<TextRow>& rows)
{
    QStringList list;
    for (const TextRow& row : rows)
        list << row.key;
    return list;
}

} // namespace

LangData make_lang_data()
{
    return table_of(rows());
}

const QStringList& text_keys()
{
    static const QStringList keys = keys_of(rows());
    return keys;
}

QStringList first_text_keys()
{
    return text_keys().first(kFirstTextKeys);
}

QStringList later_text_keys()
{
    return text_keys().sliced(kFirstTextKeys);
}

LangData texts_of(const LangData& table, const QStringList& keys)
{
    LangData part;
    for (auto language = table.cbegin(); language != table.cend(); ++language) {
        TextMap texts;
        for (const QString& key : keys)
            texts.insert(key, language->value(key));
        part.insert(language.key(), texts);
    }
    return part;
}
