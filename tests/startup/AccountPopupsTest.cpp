/*
 * Drives the account popups as a player would, by taps, keys and typed text, and checks what is
 * shown and stored. Most tests open one window through the fixture, act on it through targets
 * found by method, field or text, and let frames pass before reading the result. The text field
 * tests follow the cursor and the selection closely, since their fields change the text while it
 * is typed. The last test plays through to the lobby and follows purchase receipts between the
 * game, the SDK and the server.
 */
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "startup/PlinthManager.h"
#include "startup/popups/UIPopupCoupon.h"
#include "startup/popups/UIPopupCredit.h"
#include "startup/popups/UIPopupEscalation.h"
#include "startup/popups/UIPopupNickName.h"
#include "startup/popups/UIPopupSurvey.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tests/support/Journey.h"
#include "tests/support/WindowTest.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

using AccountPopups = WindowTest;

namespace {

// The field must be on screen, since the first shown match is taken without a check.
std::string TextOf(const Target& field)
{
    return field.Shown()[0]->GetComponent<InputField>()->text();
}

} // namespace

TEST_F(AccountPopups, TheSurveyKeepsItsAnswers)
{
    // Twelve numbers are followed by a free text that holds the separator itself, once between
    // spaces and once doubled. It must come back whole, not cut at its first bar.
    const std::string answers = "1|2|3|4|5|0|1|2|3|4|5|2|good | bad||ugly";
    Vorn5DataManager::SavedSurveyAnswers(answers);
    const auto survey = Open<UIPopupSurvey>("SURVEY");
    player.Screenshot("startup/survey");
    EXPECT_FALSE(player.CanTap(ByMethod("OnClickSubmit")));

    // Overwriting the stored answers before closing proves that the popup writes them back itself.
    // Without this the comparison would pass on the old value.
    Vorn5DataManager::SavedSurveyAnswers("");
    survey->OnClickClose();
    EXPECT_EQ(Vorn5DataManager::SavedSurveyAnswers(), answers);
}

TEST_F(AccountPopups, ANicknameLosesEmojiAndWhatDoesNotFit)
{
    const auto popup = Open<UIPopupNickName>("NICKNAME_CHANGE");
    for (const auto& [id, product] : ItemFuncData::dataDictionary())
        popup->InitNickName(product);
    const Target field = ByField("UIPopupNickName", "m_inputNickName");
    // The emoji is dropped and 13 of the 14 syllables stay. The counter shows 39 because it counts
    // UTF-8 bytes, three for each syllable; the last one would have made 42.
    player.Type(field, "가😀나다라마바사아자차카타파하");
    EXPECT_EQ(TextOf(field), "가나다라마바사아자차카타파");
    EXPECT_TRUE(player.Sees(ByText("39")));
    player.Screenshot("startup/nickname");

    // Return submits the name, as the button does, and the answer says what is wrong with it.
    player.Type(field, "abc");
    player.Press(Key::Enter);
    // The expected message is looked up by its code, and its wording is then checked as well, so a
    // missing text would not pass as its own bare code.
    const std::string answer = StringData::GetLocalizedString("STRING_CODE_NICKNAME_LENGTH_ERROR");
    EXPECT_TRUE(player.Sees(ByText(answer)));
    EXPECT_THAT(answer, testing::HasSubstr("too short"));
    player.Screenshot("startup/nickname-too-short");
}

TEST_F(AccountPopups, TypedLettersStayWhereTheyAreTypedInFieldsThatFilterTheirText)
{
    // As the window sends them: a key of the keyboard's layout comes with its key strokes, and a letter typed
    // without one of its own (an accented letter, a pasted or composed one) comes as its text alone.
    const auto typeAsTheWindowDoes = [&](std::string_view text) {
        for (size_t at = 0; at < text.size();) {
            const size_t start = at;
            // NextCodePoint moves the index past one character, so the letter is all of its bytes:
            // "ë" in "Zoë" starts at 2 and ends at 4.
            const char32_t character = Text::NextCodePoint(text, at);
            const std::string letter(text.substr(start, at - start));
            const bool isUpper = character >= 'A' && character <= 'Z';
            const bool hasKey = character == ' ' || isUpper || (character >= 'a' && character <= 'z');
            // Letter keys are numbered by their capital, so "a" and "A" both give 65. The Shift
            // key pushed around the capital tells them apart.
            const Key key = hasKey ? Key{int(Text::ToUpper(letter)[0])} : Key::None;
            if (isUpper)
                world.Push(KeyInput{Key::Shift, true});
            if (hasKey)
                world.Push(KeyInput{key, true});
            // The text is pushed in the same step as its key press, and the release in a later
            // one, so the field has to handle both together without taking the letter twice or
            // moving the cursor.
            world.Push(TextInput{letter});
            player.Step();
            if (hasKey)
                world.Push(KeyInput{key, false});
            if (isUpper)
                world.Push(KeyInput{Key::Shift, false});
            player.Step(3);
        }
    };

    const auto nickname = Open<UIPopupNickName>("NICKNAME_CHANGE");
    for (const auto& [id, product] : ItemFuncData::dataDictionary())
        nickname->InitNickName(product);
    const Target nicknameField = ByField("UIPopupNickName", "m_inputNickName");
    player.Tap(nicknameField);
    typeAsTheWindowDoes("Zo\u00eb Rover");
    EXPECT_EQ(TextOf(nicknameField), "Zo\u00eb Rover");
    // Nine letters make 10 bytes, as "ë" takes two.
    EXPECT_TRUE(player.Sees(ByText("10")));

    // An emoji typed amid the name is dropped, and what is typed next goes where the emoji would have stood.
    for (int step = 0; step < 5; ++step)
        player.Press(Key::Left);
    typeAsTheWindowDoes("\U0001F600a");
    EXPECT_EQ(TextOf(nicknameField), "Zo\u00eb aRover");
    nickname->OnClickClose();

    Open<UIPopupCoupon>("POPUP_COUPON")->InitCoupon();
    const Target coupon = ByField("UIPopupCoupon", "m_inputCoupon");
    player.Tap(coupon);
    // Both accented letters come without a key. The cursor then goes back over "é", so "y" must
    // land between "x" and "é" although an emoji was dropped just before it.
    typeAsTheWindowDoes("\u00ebx\u00e9");
    player.Press(Key::Left);
    typeAsTheWindowDoes("\U0001F600y");
    EXPECT_EQ(TextOf(coupon), "\u00ebxy\u00e9");
}

TEST_F(AccountPopups, CtrlASelectsTheWholeNameForWhatIsTypedOrDeletedNext)
{
    const auto popup = Open<UIPopupNickName>("NICKNAME_CHANGE");
    for (const auto& [id, product] : ItemFuncData::dataDictionary())
        popup->InitNickName(product);
    const Target field = ByField("UIPopupNickName", "m_inputNickName");
    // Control is held around the press of A. The last step lets the field see the release, or the
    // next key could still count as a shortcut.
    const auto selectAll = [&] {
        world.Push(KeyInput{Key::Control, true});
        player.Press(Key{'A'});
        world.Push(KeyInput{Key::Control, false});
        player.Step();
    };
    // Finds the marking by the name of its node. The handle may be empty, so callers test it
    // before use.
    const auto selection = [&] {
        return field.Shown()[0]->GetComponentsInChildren<Image>().Find(
            [](const Handle<Image>& image) { return image->node()->name() == "Selection"; });
    };
    // One key pressed on the selected text, or Key::None for no key, then the text typed, and what
    // the field must hold at the end.
    struct Case {
        Key key;
        std::string typed;
        std::string left;
    };
    // Each case starts with "ab" selected. Backspace and Delete empty the field, and typing
    // replaces the whole name. Left and Right drop the selection and put the cursor at its start
    // or end, so "x" gives "xab" or "abx".
    for (const Case& c : {Case{Key::Backspace, "", ""}, Case{Key::Delete, "", ""}, Case{Key::None, "Wren", "Wren"},
                          Case{Key::Left, "x", "xab"}, Case{Key::Right, "x", "abx"}}) {
        player.Type(field, "ab");
        selectAll();
        const auto mark = selection();
        // The width is checked too, since an enabled image without width would mark nothing
        // visible.
        EXPECT_TRUE(mark && mark->enabled() && mark->node()->size().x > 0) << "the two letters are marked";
        if (c.key != Key::None)
            player.Press(c.key);
        // The cases for Backspace and Delete push an empty text here, which must leave the field
        // as it is.
        world.Push(TextInput{c.typed});
        player.Step();
        EXPECT_EQ(TextOf(field), c.left) << c.typed;
        // The marking may be switched off or gone altogether; both count as no selection.
        EXPECT_FALSE(mark && mark->enabled());
    }
    player.Type(field, "ab");
    selectAll();
    player.Screenshot("startup/nickname-selected");
}

TEST_F(AccountPopups, TheCreditsStopUnderAFingerAndNarrowWithTheWindow)
{
    Open<UIPopupCoupon>("POPUP_COUPON")->InitCoupon();
    player.Screenshot("startup/coupon");

    // The list rises from below the screen for some seconds; the screen is not blank meanwhile.
    const auto credits = Open<UIPopupCredit>("CREDIT");
    credits->InitCredit();
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("TITLE_TAGLINE"))));
    player.Wait(7);
    player.Screenshot("startup/credits");
    const Handle<Node> rows = player.WaitFor(ByName("Rows"));
    const float before = rows->anchoredPosition().y;
    // Held for two seconds, the list may drift by 10 at most. Once released it rises by more than
    // 80 in one second, so a list that ignored the finger would clearly fail the first check.
    player.Hold(ByField("UIPopupCredit", "m_gridItemRoot"), 2);
    EXPECT_NEAR(rows->anchoredPosition().y, before, 10);
    player.Wait(1);
    EXPECT_GT(rows->anchoredPosition().y, before + 80);

    // A narrow phone's frame is narrower than the lines' own width, and they narrow with it.
    Screen::Resize(432, 768);
    player.Step(2);
    // The rectangle is taken in screen pixels, so that it can be compared with the window's width.
    const Rect lines = Canvas::ScreenRectOf(*rows);
    EXPECT_GE(lines.x, 0);
    EXPECT_LE(lines.xMax(), Screen::width());
}

TEST_F(AccountPopups, TheTransferQuestionIsPutOffForOneUser)
{
    UserManager::UserNo().Value(5);
    OrvexRPGNetwork::SetServerDateTime(World::StartTime(), 1'799'834'400, 0);
    Open<UIPopupEscalation>("ESCALATION_POPUP")->InitPopup();
    player.Tap(ByMethod("OnClickEscalation"));
    player.Tap(ByField("UIPopupEscalation", "m_toggleDay"));
    player.Screenshot("startup/transfer");
    player.Tap(ByMethod("OnClickClose"));

    EXPECT_TRUE(UIPopupEscalation::GetDayDisable());
    // Asking again under another user number shows that the choice is kept for each user, not for
    // the device as a whole.
    UserManager::UserNo().Value(0);
    EXPECT_FALSE(UIPopupEscalation::GetDayDisable());
}

TEST_F(AccountPopups, AFailedLastLoginOffersEveryProviderAgain)
{
    const Target guest = ByText("Play as a guest");
    PlinthManager::Instance()->ShowAccountInfo();
    player.Step();
    // The account window must not offer the guest login by itself; otherwise finding it after the
    // failed login below would prove nothing.
    EXPECT_FALSE(player.Sees(guest));
    player.Back();

    PlinthManager::Instance()->PrevoiusLoginResult({.code = SdkError::Unreachable});
    player.Step();
    EXPECT_TRUE(player.CanTap(guest));
}

TEST_F(Journey, APurchaseSendsItsOwnReceiptAndTheRestoreTheOthers)
{
    EnterLobby();
    List<SdkProduct> products;
    List<SdkReceipt> unconsumed;
    // The list arrives through a callback, so it is current only after the second wait. The first
    // wait lets the game finish its own requests before the SDK is asked.
    const auto refresh = [&] {
        player.Wait(1);
        PlatformSdk::RequestUnconsumed(
            {Forever, [&](const List<SdkReceipt>& all, const SdkError&) { unconsumed = all; }});
        player.Wait(1);
    };
    for (const auto& [id, product] : ShopBMData::dataDictionary()) {
        if (product->m_eShopKind == ShopBMData::SHOP_KIND::CRYSTAL && product->m_ePriceType == PRICE_TYPE::REAL_MONEY)
            products.Add({.itemSeq = id});
    }
    // Two products are needed: one bought through the game and one whose receipt stays behind. The
    // assertion stops the test before a missing one is read.
    ASSERT_GE(products.Count(), 2);
    player.Wait(1);

    // Another product's receipt arrives between the payment and the listing, and so comes last.
    PlinthManager::Instance()->RequestBillingPayment(int(products[0].itemSeq));
    server.Settle();
    // Bought directly from the SDK, so the game has no payment of its own for this product.
    PlatformSdk::Purchase(products[1].itemSeq, nullptr);
    refresh();
    ASSERT_EQ(unconsumed.Count(), 1);
    // The receipt left is that of the second product, so the game sent the one that matches its
    // payment and not simply the last in the list.
    EXPECT_EQ(unconsumed[0].itemSeq, products[1].itemSeq);

    PlinthManager::Instance()->RequestBillingRestore();
    refresh();
    EXPECT_TRUE(unconsumed.IsEmpty());
}

} // namespace orvex
