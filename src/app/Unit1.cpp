#include "Unit1.h"

#include "colors.h"

#include <functional>

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : Form({.caption = QStringLiteral("lepravo"),
            .frame = {225, 75, 544, 472},
            .color = clSilver,
            .fontHeight = 13,
            .pixelsPerInch = 120,
            .textHeight = 16})
{
    QWidget* area = client();
    Image1 = new ImageControl(area, {152, 24, 345, 313});
    Image2 = new ImageControl(area, {0, 0, 1000, 9});
    Image3 = new ImageControl(area, {0, -192, 9, 500});
    Button1 = new PushButton(area, {48, 320, 57, 25}, QStringLiteral("grafico"));
    Panel1 = new ClickablePanel(area, {24, 40, 105, 17}, QStringLiteral("costanti"));
    Edit1 = new EditBox(area, {80, 72, 65, 24}, QStringLiteral("A"));
    Edit2 = new EditBox(area, {80, 104, 65, 24}, QStringLiteral("B"));
    Edit3 = new EditBox(area, {80, 136, 65, 24}, QStringLiteral("C"));
    Edit4 = new EditBox(area, {80, 168, 65, 24}, QStringLiteral("F"));
    Panel2 = new ClickablePanel(area, {16, 208, 121, 17}, QStringLiteral("Condizioni iniziali"));
    Edit5 = new EditBox(area, {24, 232, 49, 24}, QStringLiteral("conigli"));
    Edit6 = new EditBox(area, {88, 232, 49, 24}, QStringLiteral("volpi"));
    Panel3 = new ClickablePanel(area, {16, 264, 121, 17}, QStringLiteral("numero iterazioni"));
    Edit7 = new EditBox(area, {32, 288, 89, 24}, QStringLiteral("iterazioni"));
    Edit8 = new EditBox(area, {160, 24, 337, 24}, QStringLiteral("Errore"));
    Edit8->setColor(clRed);
    Edit8->hide();
    Edit9 = new EditBox(area, {32, 368, 89, 24}, QStringLiteral("coordinate"));
    Edit9->hide();
    setTabOrder({Button1, Panel1, Edit1, Edit2, Edit3, Edit4, Panel2, Edit5, Edit6, Panel3, Edit7, Edit8, Edit9});

    Image1->onMouseDown = std::bind_front(&TForm1::coord, this);
    Image1->onMouseUp = std::bind_front(&TForm1::coordcanc, this);
    Button1->onClick = std::bind_front(&TForm1::Button1Click, this);
    Panel1->onClick = std::bind_front(&TForm1::Panel1Click, this);
    Panel2->onClick = std::bind_front(&TForm1::Panel2Click, this);
    Panel3->onClick = std::bind_front(&TForm1::Panel3Click, this);

    attachInputWindow(this);
}

TForm1::~TForm1()
{
    attachInputWindow(nullptr);
}

void TForm1::Button1Click()
{
}

void TForm1::Panel1Click()
{
    Edit1->setText(QStringLiteral("1.1"));
    Edit2->setText(QStringLiteral("0.001"));
    Edit3->setText(QStringLiteral("0.99"));
    Edit4->setText(QStringLiteral("0.0002"));
}

void TForm1::Panel2Click()
{
    Edit5->setText(QStringLiteral("80"));
    Edit6->setText(QStringLiteral("70"));
}

void TForm1::Panel3Click()
{
    Edit7->setText(QStringLiteral("500"));
}

void TForm1::coord(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
}

void TForm1::coordcanc(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
}

std::string TForm1::inputText(int box) const
{
    const EditBox* const inputs[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    return inputs[box - 1]->text().toStdString();
}

void TForm1::setPlotVisible(bool visible)
{
    Image1->setVisible(visible);
}

void TForm1::setErrorVisible(bool visible)
{
    Edit8->setVisible(visible);
}

void TForm1::setErrorText(const std::string& text)
{
    Edit8->setText(QString::fromStdString(text));
}
