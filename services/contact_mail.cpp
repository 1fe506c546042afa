/*
 * Builds the mailto link for a mail about the game in the player's language, with the device's
 * details already filled in. The language picks one row from a table of labels, and these are
 * formatted together with the details and the game's version into a plain-text body. Subject and
 * body are percent-encoded only once they are complete, then joined to the recipients from the
 * deployment settings. No state is kept between calls.
 */
#include "services/contact_mail.h"

#include "deployment.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

// One language's wording. The rows below fill these fields by position, and as each is a
// string_view, two swapped entries would still compile and only show up as a wrong label. Labels
// that precede a value bring their own separator and trailing space, because the body's format
// adds none: "Device OS : " and "Android" become "Device OS : Android".
struct MailTexts {
    std::string_view subject, system, manufacturer, model;
    // No value follows the last three in the body; they are prompts for the player to answer.
    std::string_view greeting, game, version, issue, level, comment;
};

/// In the order of `languages`.
constexpr std::array<MailTexts, languages.size()> mailTexts{{
    {"Regarding Issue/Feedback",
     "Device OS : ", "Device Manufacturer : ", "Device Model : ", "Hello Kordel,",
     "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : "},
    {"فيما يتعلق بمسألة أو ردود الفعل",
     "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : ", "مرحبا Kordel,",
     "لعبه: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : "},
    {"vedrørende spørgsmål eller feedback",
     "enhedsoperativsystem: ", "enhed producent: ", "enhedsmodel: ", "Hello Kordel,",
     "spil: ", "for version: ", "skriv dit problem: ", "for niveau: ", "kommentar: "},
    {"concernant le problème ou les commentaires", "système d'exploitation de l'appareil : ",
     "Fabricant de l'appareil : ", "Modèle d'appareil : ", "bonjour Kordel,",
     "Jeu: ", "pour la version: ", "écrire votre problème: ", "pour le niveau: ", "commentaire: "},
    {"in Bezug auf Problem oder Feedback",
     "Betriebssystem des Geräts: ", "Gerätehersteller: ", "Gerätemodell: ", "Hallo Kordel,",
     "Spiel: ", "für Version: ", "schreibe dein Problem: ", "für das Niveau: ", "Kommentar: "},
    {"σχετικά με την έκδοση ή την ανατροφοδότηση", "λειτουργικό σύστημα συσκευής: ",
     "κατασκευαστή συσκευών: ", "μοντέλο συσκευής: ", "γεια Kordel,",
     "παιχνίδι: ", "για έκδοση: ", "γράψτε το πρόβλημά σας: ", "για επίπεδο: ", "σχόλιο: "},
    {"per quanto riguarda la questione o il feedback", "sistema operativo del dispositivo: ",
     "produttore del dispositivo: ", "Modello del dispositivo: ", "ciao Kordel,",
     "gioco: ", "per versione: ", "scrivi il tuo problema: ", "per livello: ", "commento: "},
    {"問題やフィードバックに関して", "デバイスのオペレーティングシステム: ", "デバイスメーカー: ",
     "デバイスモデル: ", "こんにちはKordel,",
     "ゲーム: ", "バージョン: ", "あなたの問題を書く: ", "レベルの: ", "コメント: "},
    {"문제 또는 피드백 관련", "장치 운영 체제: ", "장치 제조업체: ", "장치 모델: ",
     "안녕하십니까?,", "경기: ", "버전: ", "문제를 적어 라.: ", "수준: ", "논평: "},
    {"mengenai isu atau maklum balas",
     "sistem pengendalian peranti: ", "pengeluar peranti: ", "model peranti: ", "hello Kordel,",
     "permainan: ", "untuk versi: ", "tulis isu anda: ", "untuk tahap: ", "komen: "},
    {"dotyczące problemu lub opinii", "system operacyjny urządzenia: ", "producent urządzenia: ",
     "model urządzenia: ", "cześć Kordel,",
     "gra: ", "dla wersji: ", "napisz swój problem: ", "na poziom: ", "komentarz: "},
    {"sobre questão ou feedback", "sistema operacional do dispositivo: ",
     "fabricante do dispositivo: ", "modelo do dispositivo: ", "ola Kordel,",
     "jogos: ", "para versão: ", "escreva seu problema: ", "para nível: ", "Comente: "},
    {"относительно вопроса или обратной связи", "операционная система устройства: ",
     "производитель устройств: ", "модель устройства: ", "привет Kordel,",
     "игра: ", "для версии: ", "написать свой вопрос: ", "для уровня: ", "комментарий: "},
    {"con respecto a la cuestión o comentarios", "sistema operativo del dispositivo: ",
     "fabricante del dispositivo: ", "modelo de dispositivo: ", "hola Kordel,",
     "juego: ", "para la versión: ", "escribe tu problema: ", "para el nivel: ", "comentario: "},
    {"angående problem eller feedback",
     "enhetens operativsystem: ", "enhetstillverkare: ", "enhetsmodell: ", "hej Kordel,",
     "spel: ", "för version: ", "skriv din fråga: ", "för nivå: ", "kommentar: "},
    {"konu ile ilgili veya geribildirim",
     "cihaz işletim sistemi: ", "cihaz üreticisi: ", "cihaz modeli: ", "merhaba Kordel,",
     "oyun: ", "versiyon için: ", "Write Your Issue : ", "seviye için: ", "yorum Yap: "},
    {"về vấn đề hoặc phản hồi",
     "hệ điều hành thiết bị: ", "nhà sản xuất thiết bị: ", "mô hình thiết bị: ", "xin chào Kordel,",
     "trò chơi: ", "cho phiên bản: ", "viết vấn đề của bạn: ", "cho cấp độ: ", "bình luận: "},
    {"关于问题或反馈", "设备操作系统: ", "设备制造商: ", "设备模型: ", "你好Kordel,",
     "游戏: ", "版本: ", "写下你的问题: ", "为水平: ", "评论: "},
    {"關於問題或反饋", "設備操作系統: ", "设备制造商: ", "設備模型: ", "你好Kordel,",
     "游戏: ", "版本: ", "写下你的问题: ", "為水平: ", "評論: "},
    {"over kwestie of feedback",
     "apparaat besturingssysteem: ", "apparaatfabrikant: ", "apparaat model: ", "hallo Kordel,",
     "spel: ", "voor versie: ", "schrijf uw probleem op: ", "voor niveau: ", "commentaar: "},
}};

// Works byte by byte, so UTF-8 text needs no decoding: a byte found in `unreserved` is kept, and
// each other one becomes % and two hex digits. A space gives %20, a line break %0A, and é, stored
// as the bytes C3 A9, gives %C3%A9.
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        // The cast below keeps a byte such as C3 at 195 even where char is signed and would hold
        // it as a negative number.
        if (unreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

std::string contactMailUrl(Language language, const DeviceDetails& device) {
    // A language added to `languages` needs its row at the same index. With too few rows the table
    // still compiles, and the last languages get empty texts.
    const MailTexts& text = mailTexts[indexOf(language)];
    // The arguments must follow the order of the placeholders: three label and value pairs for the
    // device, the greeting, the game, the version, then the three prompts. The game's name is part
    // of the format, so it is the same in each language.
    const std::string body =
        fmt::format("{}{}\n{}{}\n{}{}\n\n{}\n\n{}Pellorin\n{}{}\n\n{}\n{}\n{}", text.system,
                    device.operatingSystem, text.manufacturer, device.manufacturer, text.model,
                    device.model, text.greeting, text.game, text.version, deployment::version,
                    text.issue, text.level, text.comment);
    // Encoding keeps the texts from splitting the link: an & in a model name arrives as %26 and
    // does not begin a new field. The recipients go in unencoded, so the settings must hold them
    // in a form that fits a link.
    return fmt::format("mailto:{}?cc={}&subject={}&body={}", deployment::contactTo,
                       deployment::contactCopies, percentEncoded(text.subject),
                       percentEncoded(body));
}

} // namespace pellorin
