// A form's rules: its font and scaling for the screen, its scroll range, its
// Tab order and its closing.
#include "application.h"
#include "test_form.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Form, FontIsRescaledForTheScreenBeforeAnyControlIsMade)
{
    struct Row {
        int density, fontHeight; // 13 * density / 120, halves away from zero
    };
    for (const Row row : {Row{120, 13}, Row{96, 10}, Row{144, 16}, Row{72, 8}}) {
        fakeFrontEnd().screenDensity = row.density;
        TestForm form;
        ASSERT_FALSE(form.fake.fontHeights.empty());
        EXPECT_EQ(form.fake.fontHeights.front(), (FakeWindow::FontHeight{row.fontHeight, 0})) << row.density;
        form.scaleToScreen();
        EXPECT_EQ(form.fake.fontHeights.back().pixels, row.fontHeight) << row.density << " ppi";
    }
    fakeFrontEnd().screenDensity = 120;
}

TEST(Form, ControlsScaleByTheMeasuredTextHeight)
{
    struct Row {
        int measured;
        Rect image, tallReference, button, panel, edit;
    };
    const Row rows[] = {
        // edges * 3/2: every odd edge a half, rounded up; edit boxes 24 + 8 high
        {24, {228, 36, 518, 470}, {0, -288, 14, 750}, {72, 480, 86, 38}, {36, 60, 158, 26}, {120, 108, 98, 32}},
        // edges * 13/16, halves away from zero; edit boxes 13 + 8 high
        {13, {124, 20, 280, 254}, {0, -156, 7, 406}, {39, 260, 46, 20}, {20, 33, 85, 13}, {65, 59, 53, 21}},
        // the layout's own height: nothing moves
        {16, {152, 24, 345, 313}, {0, -192, 9, 500}, {48, 320, 57, 25}, {24, 40, 105, 17}, {80, 72, 65, 24}},
    };
    for (const Row& row : rows) {
        TestForm form;
        form.scaleControls(row.measured);
        EXPECT_EQ(form.image->geometry(), row.image) << row.measured;
        EXPECT_EQ(form.tallReference->geometry(), row.tallReference) << row.measured;
        EXPECT_EQ(form.button->geometry(), row.button) << row.measured;
        EXPECT_EQ(form.panel->geometry(), row.panel) << row.measured;
        EXPECT_EQ(form.edit->geometry(), row.edit) << row.measured;
        EXPECT_EQ(fakeOf<FakeEditBox>(*form.edit).geometry, row.edit) << "the toolkit places it too";
    }
}

// A window whose screen changes density scales again, from where its
// controls stand, by the new text height over the one they follow.
TEST(Form, ScalesAgainFromTheHeightItsControlsFollow)
{
    struct Row {
        const char* name;
        int first, second;
        Rect image, edit;
    };
    const Row rows[] = {
        {"the same height again: nothing moves", 24, 24, {228, 36, 518, 470}, {120, 108, 98, 32}},
        {"back to the layout's height", 24, 16, {152, 24, 345, 313}, {80, 72, 65, 24}},
        // from the edges at 24 (image 228..746 by 36..506, edit 120..218), by
        // 4/3: right edges 994.7 and 290.7 round to 995 and 291, one past
        // where scaling the layout once by 2 would put them
        {"on to a larger height", 24, 32, {304, 48, 691, 627}, {160, 144, 131, 40}},
    };
    for (const Row& row : rows) {
        TestForm form;
        form.scaleControls(row.first);
        form.scaleControls(row.second);
        EXPECT_EQ(form.image->geometry(), row.image) << row.name;
        EXPECT_EQ(form.edit->geometry(), row.edit) << row.name;
    }
}

TEST(Form, DensityScalesThroughTheMeasuredHeightOfItsFont)
{
    TestForm form;
    form.fake.leading = 3; // 96 ppi: a 10-pixel face, 13 high
    form.scaleToDensity(96);
    EXPECT_EQ(form.fake.fontHeights.back().pixels, 10);
    EXPECT_EQ(form.image->geometry(), (Rect{124, 20, 280, 254}));
}

TEST(Form, ScrollRangeIsTheFarthestEdgeOfTheVisibleControls)
{
    using Change = std::function<void(TestForm&)>;
    struct Row {
        const char* name;
        Change change;
        Size range;
    };
    const Row rows[] = {
        {"as made: the image's right, the button's bottom", [](TestForm&) {}, {497, 345}},
        {"image enlarged", [](TestForm& f) { f.image->resize({1000, 500}); }, {1152, 524}},
        {"enlarged image hidden: the edit box's right", [](TestForm& f) { f.image->resize({1000, 500}); f.image->hide(); }, {145, 345}},
        {"hidden image shown again", [](TestForm& f) { f.image->hide(); f.image->show(); }, {497, 345}},
        {"button moved", [](TestForm& f) { f.button->move({600, 400}); }, {657, 425}},
        {"everything hidden", [](TestForm& f) {
             for (Control* c : {static_cast<Control*>(f.image), static_cast<Control*>(f.tallReference),
                                static_cast<Control*>(f.button), static_cast<Control*>(f.panel),
                                static_cast<Control*>(f.edit)})
                 c->hide();
         }, {0, 0}},
    };
    for (const Row& row : rows) {
        TestForm form;
        row.change(form);
        EXPECT_EQ(form.scrollRange(), row.range) << row.name;
        ASSERT_FALSE(form.fake.scrollRanges.empty()) << row.name;
        EXPECT_EQ(form.fake.scrollRanges.back(), row.range) << row.name << ": the window's bars follow";
    }
}

TEST(Form, TabOrderReachesTheWindowInItsOrder)
{
    TestForm form;
    form.setTabOrder({form.button, form.panel, form.edit});
    EXPECT_EQ(form.fake.tabOrder, (std::vector<ControlPeer*>{&form.button->peer(), &form.panel->peer(),
                                                              &form.edit->peer()}));
}

TEST(Form, ClosingTheWindowRunsOnClosed)
{
    TestForm form;
    int closings = 0;
    form.onClosed = [&] { ++closings; };
    form.closed();
    EXPECT_EQ(closings, 1);
}

// Only the main window, the first form made, ends the program when closed.
TEST(Form, ClosingTheMainWindowAloneQuits)
{
    int argc = 1;
    char name[] = "forms_tests";
    char* argv[] = {name, nullptr};
    Application application(argc, argv);
    TestForm* mainWindow = nullptr;
    TestForm* other = nullptr;
    application.createForm(mainWindow);
    application.createForm(other);
    fakeFrontEnd().quits = 0;

    other->closed();
    EXPECT_EQ(fakeFrontEnd().quits, 0) << "a form other than the main window quit";
    mainWindow->closed();
    EXPECT_EQ(fakeFrontEnd().quits, 1);
}
