// SPDX-License-Identifier: GPL-3.0-or-later
// The slope check and the ride as a student does them, in the German locale:
// slopes typed with a comma into the real edit box, messages closed with a
// real key press, the ride watched frame by frame on the screen.
#include "model.h"
#include "session.h"

#include "app/window/controls.h"
#include "app/window/layout.h"
#include "navigation/moves.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QThread>
#include <algorithm>
#include <iostream>
#include <set>

namespace {

const QString German = QStringLiteral("de_DE.UTF-8");

class Check : public RealWindow {
protected:
    void startLessonOne(const Model& m)
    {
        ASSERT_NO_FATAL_FAILURE(launch(German));
        click(Control::ButStart1);
        ASSERT_EQ(waitForAll({greenNear(m.curvePixel(16), "curve")}), QString());
    }

    bool waitForTitle(const QString& want, int timeoutMs = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (title() != want) {
            if (t.elapsed() > timeoutMs)
                return false;
            QThread::msleep(30);
        }
        return true;
    }
};

}  // namespace

TEST_F(Check, CommaSlopeIsRightAndTextThatIsNoNumberBringsAMessage)
{
    // "Richtig !" is told apart from the other verdicts by its width; the
    // wrong one also fills the second label, the undecided ones do not.
    for (const char* other : {"Stimmt nicht!", "Könnte sein !", "Unwahrscheinlich !"}) {
        ASSERT_GT(std::abs(expectedRight(Control::Erfolgsmeldung1, QStringLiteral("Richtig !"))
                           - expectedRight(Control::Erfolgsmeldung1, QString::fromUtf8(other))),
                  8)
            << other;
    }

    const Model m(1);
    ASSERT_DOUBLE_EQ(double(m.slope()), 0.6);  // (f(20) - f(10)) / 10 = (20 + 10) / 50
    ASSERT_NO_FATAL_FAILURE(startLessonOne(m));
    EXPECT_EQ(failing(shot, {verdict(Control::Erfolgsmeldung1, QString())}), QString());

    answer(QStringLiteral("0,6"));
    EXPECT_TRUE(waitForTitle(QStringLiteral("x0=10 deltax=10# "))) << title().toStdString();
    EXPECT_EQ(waitForAll({verdict(Control::Erfolgsmeldung1, QStringLiteral("Richtig !")),
                          verdict(Control::Erfolgsmeldung2, QString())}),
              QString());
    const QImage right = shot;

    // Letters: an information message, which a real Return closes; the check
    // goes on with 0 and the listing in the title stays.
    click(Control::EditSteigung);
    keys({QStringLiteral("ctrl+a")});
    type(QStringLiteral("abc"));
    const QSet<QString> windows = visibleWindows();
    click(Control::ButSteigungPruefen);
    const QString message = waitForNewWindow(windows);
    ASSERT_FALSE(message.isEmpty()) << "no message window";
    EXPECT_EQ(title(), QStringLiteral("x0=10 deltax=10# "));
    keys({QStringLiteral("Return")});
    EXPECT_TRUE(waitForWindowGone(message)) << "the message did not close";
    ASSERT_EQ(program->state(), QProcess::Running);
    EXPECT_TRUE(visibleWindows().contains(wid));
    EXPECT_EQ(waitForAll({verdict(Control::Erfolgsmeldung1, QStringLiteral("Stimmt nicht!")),
                          verdict(Control::Erfolgsmeldung2, QStringLiteral("Versuchs nochmal ..."))}),
              QString());
    EXPECT_EQ(title(), QStringLiteral("x0=10 deltax=10# "));
    EXPECT_TRUE(shot.copy(surfaceRect()) == right.copy(surfaceRect())) << "a wrong answer changed the picture";

    // In the edit box the cursor keys only move the text cursor; after the
    // next check Right runs alone, the Left presses made while typing are
    // forgotten, and the verdicts are emptied.
    const QImage beforeEdit = shot;
    click(Control::EditSteigung);
    keys({QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Page_Up")});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shot.copy(surfaceRect()) == beforeEdit.copy(surfaceRect())) << "a key in the edit box ran a command";
    keys({QStringLiteral("ctrl+a")});
    type(QStringLiteral("0,6"));
    click(Control::ButSteigungPruefen);
    EXPECT_EQ(waitForAll({verdict(Control::Erfolgsmeldung1, QStringLiteral("Richtig !")),
                          verdict(Control::Erfolgsmeldung2, QString())}),
              QString());
    Model moved(1);
    NachRechts(moved.core);
    const QPoint head = moved.skierPixel(SkierHead.x(), SkierHead.y());
    keys({QStringLiteral("Right")});
    EXPECT_EQ(waitForAll({{"skier one step right", [&](const QImage& s) { return bluePatch(s, head); }},
                          verdict(Control::Erfolgsmeldung1, QString()), verdict(Control::Erfolgsmeldung2, QString())}),
              QString());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(bluePatch(shot, head)) << "the skier did not stay one step right";
    EXPECT_EQ(title(), QStringLiteral("x0=10 deltax=10# "));
}

TEST_F(Check, AfterFourRightAnswersTheComputerTakesOverAndTheSkierRides)
{
    Model m(1);
    ASSERT_NO_FATAL_FAILURE(startLessonOne(m));

    // Widths 10, 9.5, 9 and 8.5 at Xo = 10; the secant slope of 0.02 x^2 is
    // (X + Xo) / 50.
    const QStringList answers = {QStringLiteral("0,6"), QStringLiteral("0,59"), QStringLiteral("0,58"),
                                 QStringLiteral("0,57")};
    const QStringList listings = {QStringLiteral("x0=10 deltax=10# "), QStringLiteral("x0=10 deltax=9,5# 10# "),
                                  QStringLiteral("x0=10 deltax=9# 9,5# 10# "),
                                  QStringLiteral("x0=10 deltax=8,5# 9# 9,5# 10# ")};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            keys({QStringLiteral("Down")});
            PunkteZusammen(m.core);
        }
        ASSERT_NEAR(double(m.slope()), (m.s().X + m.s().Xo) / 50, 1e-12);
        ASSERT_NEAR(double(m.slope()), QLocale(QLocale::German).toDouble(answers[i]), 1e-12);
        const QSet<QString> windows = visibleWindows();
        answer(answers[i]);
        if (i == 3) {
            const QString message = waitForNewWindow(windows);
            ASSERT_FALSE(message.isEmpty()) << "no take-over message";
            EXPECT_EQ(title(), QStringLiteral("Du hast für Xo = 10 bisher 4 Steigungen richtig berechnet. Der Computer "
                                              "übernimmt für dieses Xo ab sofort die Berechnung der Steigung."));
            keys({QStringLiteral("Return")});
            ASSERT_TRUE(waitForWindowGone(message));
        }
        ASSERT_TRUE(waitForTitle(listings[i])) << i << ": " << title().toStdString();
    }
    ASSERT_TRUE(settle());
    const QImage beforeRide = shot;

    // Every frame of the ride in order: out to the left edge facing left,
    // back to Xo = 10 facing right.
    struct Pose {
        QPoint head, torso;
    };
    std::vector<Pose> poses;
    auto addPose = [&](double xo, double direction) {
        m.core.s.Xo = xo;
        m.core.s.X = xo + 8.5;
        m.core.s.Fahrtrichtung = direction;
        poses.push_back({m.skierPixel(SkierHead.x(), SkierHead.y()), m.skierPixel(SkierTorso.x(), SkierTorso.y())});
    };
    for (int k = 1; k <= 26; ++k)
        addPose(10 - 0.5 * k, 1.0);
    for (int k = 25; k >= 0; --k)
        addPose(10 - 0.5 * k, -1.0);
    addPose(10, 1.0);  // the start, after the ride
    const int startPose = int(poses.size()) - 1;
    auto poseOf = [&](const QImage& s) {
        int found = -1;
        for (int i = 0; i < int(poses.size()); ++i) {
            if (bluePatch(s, poses[i].head) && bluePatch(s, poses[i].torso)) {
                if (found >= 0)
                    return -2;  // ambiguous
                found = i;
            }
        }
        return found;
    };
    ASSERT_EQ(poseOf(beforeRide), startPose);

    click(Control::ButFahren);
    ASSERT_TRUE(waitFor([&](const QImage& s) { return s.copy(surfaceRect()) != beforeRide.copy(surfaceRect()); }))
        << "the ride did not start";
    std::vector<int> seen = {poseOf(shot)};
    // "Talwedler löschen" clicked while the skier rides.
    click(Control::ButTalwedler);
    const size_t clickedAt = seen.size();
    QElapsedTimer t, quiet;
    t.start();
    quiet.start();
    QImage last = shot;
    while (quiet.elapsed() < 600 && t.elapsed() < 15000) {
        shot = grab();
        if (shot.copy(surfaceRect()) != last.copy(surfaceRect())) {
            quiet.restart();
            last = shot;
            seen.push_back(poseOf(shot));
        }
    }
    ASSERT_LT(t.elapsed(), 15000) << "the ride did not end";

    if (qEnvironmentVariableIsSet("REALWINDOW_VERBOSE")) {
        std::string list;
        for (size_t i = 0; i < seen.size(); ++i)
            list += (i == clickedAt ? "| " : "") + std::to_string(seen[i]) + " ";
        std::cout << "ride frames (pose index, -1 none, -2 ambiguous): " << list << "\n";
    }
    // The frames show the skier moving along the ride, in order.
    std::vector<int> known;
    for (int p : seen) {
        if (p >= 0)
            known.push_back(p);
    }
    EXPECT_TRUE(std::is_sorted(known.begin(), known.end()));
    EXPECT_GE(std::set<int>(known.begin(), known.end()).size(), 5u);
    EXPECT_TRUE(std::any_of(known.begin(), known.end(), [](int p) { return p < 26; })) << "no outward frame";
    EXPECT_TRUE(std::any_of(known.begin(), known.end(), [](int p) { return p >= 26; })) << "no return frame";
    // The click waited for the end of the ride: frames after it still show
    // the skier, at places further along.
    ASSERT_LT(clickedAt, seen.size());
    const int lastBeforeClick = seen[clickedAt - 1];
    const int shownAfterClick = int(std::count_if(seen.begin() + clickedAt, seen.end(), [&](int p) {
        return p >= 0 && p > lastBeforeClick;
    }));
    EXPECT_GE(shownAfterClick, 2);
    // After the ride the skier is gone: back at Xo = 10, hidden.
    EXPECT_EQ(poseOf(shot), -1);
    EXPECT_FALSE(bluePatch(shot, poses[startPose].head));
    EXPECT_EQ(failing(shot, {greenNear(Model(1).curvePixel(16), "curve")}), QString());
    const QRect button(at(centreOf(Control::ButTalwedler)) - QPoint(60, 8), QSize(120, 16));
    EXPECT_NE(shot.copy(button), beforeRide.copy(button)) << "the button caption did not change";
    EXPECT_EQ(title(), listings[3]);
}
