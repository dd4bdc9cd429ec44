/*
 * Turns one table of literals into two maps keyed by language, one for each set of dialog texts.
 * Each accessor walks the table on its first call, copies the strings into a function-local static
 * and hands out that same map by reference from then on, so callers may keep the reference. The
 * two pick different columns of a row and share only the gift text. Both maps are const, so a
 * lookup goes through find or at, and the caller must deal with a language that has no row.
 */
#include "game/lobby/texts/multiple_languages_info.h"

namespace {

// One row of the table, filled by position. A member moved or inserted here shifts the texts of
// the rows without a compile error, since everything after the language is a plain string.
// Pointers to literals let the table be constexpr; the std::string copies are made in the maps.
struct Texts {
  Language language;
  const char* gift;
  const char* invitation;
  // These go with the invitation. English words rateIt and rate differently, "Rate It" and "Rate",
  // while Russian uses one word for both.
  const char *rateIt, *later, *rate;
  // The question and its two answers, which only languageDicNewVersion reads.
  const char *question, *like, *dislike;
};

// clang-format off
constexpr Texts kTexts[] = {
    {Language::English,
     "Well done! Here's a gift for you, and wish you have a good time!",
     "If you like this game, please rate it. Thanks!",
     "Rate It", "Later", "Rate",
     "Do you like this game?", "Like", "Dislike"},
    {Language::German,
     "Gut gemacht! Hier ist ein Geschenk für Sie, und wünschen Sie eine gute Zeit!",
     "Wenn Ihnen dieses Spiel gefällt, bewerten Sie es bitte. Danke!",
     "Rate It", "Später", "Bewerten",
     "Gefällt Ihnen dieses Spiel?", "Gefällt mir", "Gefällt mir nicht"},
    {Language::Russian,
     "Прекрасно! Вот подарок для вас, и желаю вам хорошо провести время!",
     "Если вам нравится эта игра, пожалуйста, оцените его. Спасибо!",
     "Оценить", "Позже", "Оценить",
     "Вам нравится эта игра?", "Нравится", "Не нравится"},
    {Language::French,
     "Bien joué! Voici un cadeau pour vous, et vous souhaitez avoir un bon moment!",
     "Si vous aimez ce jeu, s'il vous plaît noter. Merci!",
     "Noter", "Plus tard", "Noter",
     "Aimez-vous ce jeu ?", "J'aime", "Je n'aime pas"},
    {Language::Chinese,
     "干得好！这是为您准备的一份礼物。祝您游戏愉快！",
     "如果你喜欢这个游戏, 请去给它评价。谢谢！",
     "去评价", "以后再说", "评价",
     "你喜欢这个游戏吗？", "喜欢", "不喜欢"},
    {Language::ChineseSimplified,
     "干得好！这是为您准备的一份礼物。祝您游戏愉快！",
     "如果你喜欢这个游戏, 请去给它评价。谢谢！",
     "去评价", "以后再说", "评价",
     "你喜欢这个游戏吗？", "喜欢", "不喜欢"},
    {Language::ChineseTraditional,
     "幹得好！ 這是為您準備的一份禮物。 祝您遊戲愉快！",
     "如果你喜歡這個遊戲, 請去給它評價。 謝謝！",
     "去評價", "以後再說", "評價",
     "你中意呢個遊戲呀?", "中意", "唔中意"},
    {Language::Korean,
     "잘 했어요! 여기 당신을 위한 선물이 고, 당신이 좋은 시간을 기원 합니다!",
     "이 게임을 좋아한다면, 그것을 평가 하십시오. 감사!",
     "평가하기", "나중에", "평가",
     "이 게임이 마음에 드시나요?", "좋아요", "싫어요"},
    {Language::Dutch,
     "Goed gedaan! Hier is een geschenk voor u, en wensen u een goede tijd!",
     "Als u van dit spel houdt, gelieve te beoordelen het. Bedankt!",
     "Beoordelen", "Later", "Beoordelen",
     "Vindt u dit spel leuk?", "Leuk", "Niet leuk"},
    {Language::Portuguese,
     "Muito bem! Aqui está um presente para você, e desejo que você tenha um bom tempo!",
     "Se você gosta deste jogo, por favor classifique-lo. Thansk!",
     "Avaliar", "Mais tarde", "Avaliar",
     "Você gosta deste jogo?", "Gosto", "Não gosto"},
    {Language::Japanese,
     "よくやりましたね！ここでは、あなたのための贈り物です、そして、あなたが良い時間を持っていたい!",
     "あなたはこのゲームが好きなら、それを評価してください。感謝！",
     "評価する", "あとで", "評価する",
     "このゲームは好きですか？", "好き", "好きではない"},
    {Language::Spanish,
     "¡Bien hecho! Aquí hay un regalo para usted, y desea que lo tenga un buen rato!",
     "Si te gusta este juego, por favor calificar. ¡Gracias!",
     "Calificar", "Más tarde", "Calificar",
     "¿Te gusta este juego?", "Me gusta", "No me gusta"},
    {Language::Italian,
     "Ben fatto! Ecco un regalo per voi, e vi auguro buon tempo!",
     "Se ti piace questo gioco, si prega di votarla. Grazie!",
     "Valuta", "Più tardi", "Valuta",
     "Ti piace questo gioco?", "Mi piace", "Non mi piace"},
    {Language::Arabic,
     "أحسنت! وهنا هديه لك ، وائتمني لكم وقتا طيبا!",
     "إذا كنت مثل هذه اللعبة ، يرجى تقييم ذلك. شكرا!",
     "قيّم اللعبة", "لاحقًا", "تقييم",
     "هل تعجبك هذه اللعبة؟", "تعجبني", "لا تعجبني"},
    {Language::Vietnamese,
     "Tốt! Dưới đây là một món quà cho bạn, và chúc bạn có một thời gian tốt!",
     "Nếu bạn thích trò chơi này, xin vui lòng đánh giá nó. Cảm ơn!",
     "Đánh giá", "Để sau", "Đánh giá",
     "Bạn có thích trò chơi này không?", "Thích", "Dislike"},
    {Language::Indonesian,
     "Bagus! Berikut adalah hadiah untuk Anda, dan Semoga Anda memiliki waktu yang baik!",
     "Jika Anda menyukai permainan ini, silakan menilai. Terima kasih!",
     "Beri nilai", "Nanti", "Nilai",
     "Apakah Anda menyukai permainan ini?", "Suka", "Tidak suka"},
    {Language::Turkish,
     "Bravo! Işte sana bir hediye, ve iyi vakit geçirmeniz dileğiyle!",
     "Eğer bu oyunu isterseniz, lütfen derecelendirin. teşekkürler!",
     "Değerlendir", "Sonra", "Değerlendir",
     "Bu oyunu beğendiniz mi?", "Beğendim", "Beğenmedim"},
    {Language::Thai,
     "ทำดีมาก! นี่คือของขวัญสำหรับคุณและหวังว่าคุณจะมีช่วงเวลาที่ดี!",
     "ถ้าคุณชอบเกมนี้โปรดให้คะแนน ขอบคุณ!",
     "ให้คะแนน", "ภายหลัง", "ให้คะแนน",
     "คุณชอบเกมนี้ไหม", "ชอบ", "ไม่ชอบ"},
    {Language::Finnish,
     "Hyvin tehty! Tässä on lahja sinulle, ja toivotan teille on hyvissä ajoin!",
     "Jos pidät tätä peliä, arvioi se. Kiitos!",
     "Arvioi", "Myöhemmin", "Arvioi",
     "Pidätkö tästä pelistä?", "Pidän", "En pidä"},
};
// clang-format on

}  // namespace

const std::map<Language, LanguageInfoNewVersion>& MultipleLanguagesInfo::languageDic() {
  // The lambda runs once, even if several threads make the first call together. Were a language to
  // have two rows, the later one would win.
  static const auto sets = [] {
    std::map<Language, LanguageInfoNewVersion> made;
    // The initializer follows the members of LanguageInfoNewVersion, not the columns: gift is the
    // second text of a row but the fourth member. Members after rateOnStore are not given and keep
    // their English defaults, so the German entry has "Später" in laterHints but still "Equip" in
    // equip.
    for (const Texts& texts : kTexts)
      made[texts.language] = {texts.invitation, texts.rateIt, texts.later, texts.gift, texts.rate};
    return made;
  }();
  return sets;
}

const std::map<Language, LanguageInfo>& MultipleLanguagesInfo::languageDicNewVersion() {
  static const auto sets = [] {
    std::map<Language, LanguageInfo> made;
    // The member names do not match what they hold here: inviteLanguage gets the question,
    // toEvaluate the answer for liking and laterHints the one for disliking. The English entry
    // starts "Do you like this game?", "Like", "Dislike".
    for (const Texts& texts : kTexts)
      made[texts.language] = {texts.question, texts.like, texts.dislike, texts.gift};
    return made;
  }();
  return sets;
}
