/*
 * Keeps the window's look as one string of style rules and hands it out as a QString, which the
 * window sets once at the start of its constructor. The rules find their widgets by object name,
 * so a renamed widget loses its look without any error.
 */
#include "window/main_window_style.h"

namespace {

// An id selector outranks a plain type selector, so "border: none" on result_button would beat
// QPushButton:focus; its focus ring is therefore repeated under its own id at the end. The two
// btn_servis buttons give up their 2px vertical padding when focused, so the 2px focus border does
// not add to it.
const char* const kStyle = R"(
QFrame#sol_panel, QFrame#orta_panel { background-color: #2b2b2b; border-radius: 10px; }
QFrame#sag_panel { background-color: #2b2b2b; border-radius: 10px; }
QFrame#sag_ust_frame { background: transparent; }
QLabel#lbl_ilahiler, QLabel#lbl_ayetler, QLabel#lbl_calisma { font-size: 20px; font-weight: bold; }
QPushButton#btn_help { background-color: #444444; }
QPushButton#btn_help:hover { background-color: #666666; }
QPushButton#btn_onizleme { background-color: #444444; }
QPushButton#btn_onizleme:hover { background-color: #666666; }
QPushButton#btn_metin_ekle { background-color: #444444; }
QPushButton#btn_metin_ekle:hover { background-color: #666666; }
QLabel#lbl_not { font-size: 12px; color: #7fd39a; }
QScrollArea#liste_calisma { background-color: #1f1f1f; border-radius: 6px; }
QScrollArea#liste_calisma > QWidget { background-color: #1f1f1f; border-radius: 6px; }
QPushButton#btn_hazirla { background-color: #2FA572; font-size: 18px; font-weight: bold; }
QPushButton#btn_hazirla:hover { background-color: #1D7B50; }
QFrame#calisma_ogesi { background-color: #343638; border-radius: 5px; }
QLabel#lbl_duzenlendi { color: #e0a050; font-size: 15px; }
QPushButton#btn_sil { background-color: #c93434; }
QPushButton#btn_sil:hover { background-color: #144870; }
QPushButton#result_button { text-align: left; border: none; }
QPushButton#result_button:!hover { background-color: transparent; }
QLabel#lbl_pasaj { font-size: 12px; color: #a8a8a8; }
QLabel#lbl_pasaj[refused="true"] { color: #e0a050; }
QPushButton#btn_servis_kaydet, QPushButton#btn_servis_ac { background-color: #444444; padding: 2px 0px; }
QPushButton#btn_servis_kaydet:hover, QPushButton#btn_servis_ac:hover { background-color: #666666; }
QPushButton:focus { border: 2px solid #5dadf0; padding: 4px 8px; }
QPushButton#btn_servis_kaydet:focus, QPushButton#btn_servis_ac:focus { padding: 0px 0px; }
QPushButton#result_button:focus { border: 2px solid #5dadf0; padding: 4px 8px; }
)";

} // namespace

QString main_window_style()
{
    // One byte becomes one character here, so the rules must stay within Latin-1.
    return QString::fromLatin1(kStyle);
}
