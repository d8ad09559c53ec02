/*
 * Sets up a program session on a test database and drives its widgets with the mouse and key
 * events a user would cause. The constructors open a connection and pass it to iniciaSesion(),
 * which installs scripted prompts, loads the minimal data and fills in the user; otraEstacion()
 * builds a further session without loading that data again. Helpers such as pulsa() and
 * escribeEn() refuse a control that is hidden or disabled, and those that open a list or a
 * calendar wait for it to appear and to close. A failed ASSERT leaves only the helper it is in,
 * and the test goes on after the call.
 */
#include "support/SesionDePrueba.h"

#include "db/Esquema.h"
#include "shell/PantallasDelPrograma.h"
#include "support/Esperas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>

SesionDePrueba::SesionDePrueba(Motor motor)
    : m_base(std::in_place, motor)
{
    iniciaSesion(m_base->conectaConEsquema());
}

// m_base stays empty here, which makes duenio() return c() and otraEstacion() connect from the
// configuration.
SesionDePrueba::SesionDePrueba(const ConfiguracionBD &config)
{
    auto conexion = Conexion::abre(config);
    Esquema::actualiza(*conexion);
    iniciaSesion(std::move(conexion));
}

void SesionDePrueba::iniciaSesion(std::unique_ptr<Conexion> conexion)
{
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The pointer is taken before the ownership moves into the session; it is valid only as long
    // as m_sesion keeps the prompts.
    m_prompts = prompts.get();
    m_sesion = std::make_unique<Sesion>(std::move(conexion), std::move(prompts));
    cargaDatosMinimos(m_sesion->conexion());
    ponUsuario();
}

// Opens the owner's connection on the first call that needs it and keeps it in m_duenio for the
// later ones. It is needed only when the object has its own base and the dialect is PostgreSQL.
Conexion &SesionDePrueba::duenio()
{
    if (!m_base || !c().dialecto().esPostgres())
        return c();
    if (!m_duenio)
        m_duenio = m_base->conectaComoDuenio();
    return *m_duenio;
}

std::unique_ptr<SesionDePrueba> SesionDePrueba::otraEstacion()
{
    std::unique_ptr<SesionDePrueba> otra(new SesionDePrueba(SinBase{}));
    auto prompts = std::make_unique<ScriptedPrompts>();
    otra->m_prompts = prompts.get();
    otra->m_sesion = std::make_unique<Sesion>(
        m_base ? m_base->conecta() : Conexion::abre(c().configuracion()), std::move(prompts));
    otra->ponUsuario();
    return otra;
}

void SesionDePrueba::ponUsuario()
{
    Sesion &s = *m_sesion;
    // The program's own screens behind the hand-overs; a test that records them installs its own.
    s.instalaPantallas(std::make_unique<PantallasDelPrograma>(s));
    s.CveUsuario = QStringLiteral("prueba");
    s.NombreUsuario = QStringLiteral("USUARIO DE PRUEBA");
    s.Saludo = QStringLiteral("Prueba\r\r");
    s.CveArea = QStringLiteral("001");
    s.CveAreaInt = QStringLiteral("000");
    s.ClaveRol = QStringLiteral("rol01");
    s.RegsARecuperar = 10;
    s.NombreArea = QStringLiteral("DIRECCIÓN GENERAL");
    s.FolioInicial = QStringLiteral("00001");
    s.Iniciales = QStringLiteral("DG");
    s.NombreAreaInt = QStringLiteral("Jefatura");
    s.NombreEntidad = QStringLiteral("SECRETARÍA DE EDUCACIÓN");
}

// ASCII characters go through QTest::keyClick(), which takes a char. Others, such as ñ (U+00F1),
// are sent as a press and a release that carry the character as their text, with no key code of
// their own.
void teclea(QWidget *widget, const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &suelta);
    }
}

// Picks the entry at a zero-based index as a user would: a click on the arrow, Home, Down as many
// times as the index says, and Enter. Index 2 takes two Downs. The combo's own signals therefore
// fire as they do in the program, which setting the index directly would not ensure.
void eligeDeLaLista(QComboBox *combo, int indice)
{
    ASSERT_TRUE(combo->isVisible() && combo->isEnabled()) << combo->objectName().toStdString() << " cannot be opened";
    // On the arrow, which opens the list of an editable combo too.
    QStyleOptionComboBox opcion;
    opcion.initFrom(combo);
    opcion.editable = combo->isEditable();
    const QRect flecha = combo->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, flecha.center());
    QAbstractItemView *vista = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }, EsperaHolgadaMs));
    // The entry is reached with the keys of the open list (a click on it would have to wait out the double-click
    // interval: the list ignores a release so soon after the click that opened it), and taken with Enter.
    QTest::keyClick(vista, Qt::Key_Home);
    for (int i = 0; i < indice; ++i)
        QTest::keyClick(vista, Qt::Key_Down);
    // Down stays on the last row, so asking for index 5 of three entries stops at row 2 and fails
    // here, before Enter would take the wrong entry.
    ASSERT_EQ(vista->currentIndex().row(), indice) << combo->objectName().toStdString() << " has no entry " << indice;
    QTest::keyClick(vista, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vista->isVisible(); }, EsperaHolgadaMs));
    // The offscreen platform does not give the screen back its activation when the list closes.
    QWidget *ventana = combo->window();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana, EsperaHolgadaMs));
}

// Takes either a combo or a control that holds one named CmbClaveDescrip, and picks the entry that
// ends in the key.
void eligeClave(QWidget *control, const QString &clave)
{
    auto *lista = qobject_cast<QComboBox *>(control);
    if (!lista)
        lista = control->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
    ASSERT_NE(lista, nullptr) << control->objectName().toStdString() << " has no list";
    // The separator is part of the search, so that key 01 does not match an entry that ends in " -
    // 001".
    const int i = lista->findText(QStringLiteral(" - ") + clave, Qt::MatchEndsWith);
    ASSERT_GE(i, 0) << control->objectName().toStdString() << " has no key " << clave.toStdString();
    // An editable combo may show typed text that differs from its current entry, so both the index
    // and the text must agree before the pick is skipped.
    if (lista->currentIndex() != i || lista->currentText() != lista->itemText(i))
        eligeDeLaLista(lista, i);
}

// Replaces the whole content of a text box or an editable combo by typing over it.
void escribeEn(QWidget *caja, const QString &texto)
{
    ASSERT_TRUE(caja->isVisible() && caja->isEnabled()) << caja->objectName().toStdString() << " cannot be typed in";
    // Each cast gives null for another kind of widget, so only the test for the box's real kind
    // can refuse it.
    const auto *lista = qobject_cast<QComboBox *>(caja);
    const auto *linea = qobject_cast<QLineEdit *>(caja);
    const auto *plano = qobject_cast<QPlainTextEdit *>(caja);
    const auto *rico = qobject_cast<QTextEdit *>(caja);
    ASSERT_FALSE((lista && !lista->isEditable()) || (linea && linea->isReadOnly()) || (plano && plano->isReadOnly())
        || (rico && rico->isReadOnly()))
        << caja->objectName().toStdString() << " takes no typing";
    QTest::mouseClick(caja, Qt::LeftButton);
    // Everything is selected so that the first key typed replaces it. An empty text has no such
    // key, hence the Delete.
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty())
        QTest::keyClick(caja, Qt::Key_Delete);
    else
        teclea(caja, texto);
}

// Unlike escribeEn(), selects nothing itself: the text goes where the click, and whatever the
// program does on entering the box, leave the cursor or the selection.
void escribeTrasClicAlFinal(QLineEdit *caja, const QString &texto)
{
    ASSERT_TRUE(caja->isVisible() && caja->isEnabled() && !caja->isReadOnly())
        << caja->objectName().toStdString() << " takes no typing";
    QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() - 4, caja->height() / 2));
    QCoreApplication::processEvents(); // what the click set off, a selection on entering among it
    teclea(caja, texto);
}

// Compares the width of the text, in the control's font and on one line, with the room its frame
// and margins leave. A label 100 pixels wide with a frame of 1 and an x of 6 has 100 - 2 - 6 = 92:
// a text of 92 fits, one of 93 does not.
bool seVeEntero(const QWidget *control)
{
    QString texto;
    int espacio = 0;
    const int x = control->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    if (const auto *etiqueta = qobject_cast<const QLabel *>(control)) {
        texto = etiqueta->text();
        espacio = etiqueta->width() - 2 * etiqueta->frameWidth() - x;
    } else if (const auto *caja = qobject_cast<const QLineEdit *>(control)) {
        // displayText() is what the box paints, such as the mask characters of a password box, and
        // not always its value.
        texto = caja->displayText();
        espacio = caja->width() - 2 * caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja) - 4;
    } else {
        ADD_FAILURE() << control->objectName().toStdString() << " is neither a label nor a text box";
        return false;
    }
    return control->fontMetrics().horizontalAdvance(texto) <= espacio;
}

// Sends the tooltip event itself instead of waiting out the hover delay, and returns the text
// shown, or an empty string when no tooltip appears.
QString ayudaAlSenalar(QWidget *control)
{
    QToolTip::hideText();
    // The previous tooltip must be gone first, or its text could be taken for this control's.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, EsperaHolgadaMs))
        return QStringLiteral("(the last tooltip stays)");
    const QPoint punto = control->rect().center();
    QHelpEvent ayuda(QEvent::ToolTip, punto, control->mapToGlobal(punto));
    QApplication::sendEvent(control, &ayuda);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Opens the field's calendar and walks to the date with the keyboard: whole months first, then the
// day within the month.
void eligeFecha(QDateTimeEdit *campo, const QDate &fecha)
{
    ASSERT_TRUE(campo->isVisible() && campo->isEnabled() && campo->calendarPopup())
        << campo->objectName().toStdString() << " cannot be picked from";
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() - 6, campo->height() / 2));
    QCalendarWidget *calendario = campo->calendarWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendario->isVisible(); }, EsperaHolgadaMs));
    // The day grid, which has the keyboard; a calendar opened again after it closed has lost its focus widget.
    QWidget *dias
        = calendario->focusWidget() ? calendario->focusWidget() : calendario->findChild<QAbstractItemView *>();
    const QDate desde = calendario->selectedDate();
    // From 15 November 2023 to 3 February 2024 this is 12 + 2 - 11 = 3, so three PageDowns; a
    // negative count goes back with PageUp.
    const int meses = (fecha.year() - desde.year()) * 12 + fecha.month() - desde.month();
    for (int i = 0; i < qAbs(meses); ++i)
        QTest::keyClick(dias, meses > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
    // Starting from the 1st makes the count independent of the day the month change left selected,
    // as when 31 January becomes 29 February. Day 3 then takes two Rights.
    QTest::keyClick(dias, Qt::Key_Home);
    for (int i = 1; i < fecha.day(); ++i)
        QTest::keyClick(dias, Qt::Key_Right);
    QTest::keyClick(dias, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calendario->isVisible(); }, EsperaHolgadaMs));
    // The offscreen platform does not give the screen back its activation when the calendar closes.
    QWidget *ventana = campo->window();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana, EsperaHolgadaMs));
    // A date the field does not allow cannot be reached in its calendar, and shows up here.
    ASSERT_EQ(campo->date(), fecha) << campo->objectName().toStdString() << " did not take the day";
}

void eligePestania(QTabWidget *pestanias, int indice)
{
    QTabBar *barra = pestanias->tabBar();
    ASSERT_TRUE(barra->isVisible() && barra->isTabEnabled(indice))
        << pestanias->objectName().toStdString() << " tab " << indice << " cannot be clicked";
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    // Fails too when the program answers the change of tab by going back to the former one.
    ASSERT_EQ(pestanias->currentIndex(), indice);
}

// Accepts a null button and fails the test for it, so the result of a findChild() can be passed
// straight in.
void pulsa(QAbstractButton *boton)
{
    ASSERT_TRUE(boton && boton->isVisible() && boton->isEnabled())
        << (boton ? boton->objectName().toStdString() : std::string("button")) << " cannot be pressed";
    QPoint donde = boton->rect().center();
    const bool opcion = qobject_cast<QRadioButton *>(boton);
    // Radio buttons and check boxes are clicked on their indicator: the centre of a wide one may
    // lie past its text, where Qt ignores the click.
    if (opcion || qobject_cast<QCheckBox *>(boton)) {
        QStyleOptionButton estilo;
        estilo.initFrom(boton);
        donde = boton->style()
                    ->subElementRect(
                        opcion ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &estilo, boton)
                    .center();
    }
    // A person's click comes after what is pending has been handled, and takes a moment between the press and the
    // release: what the press set off (the focus leaving a control that may refuse to let it go) runs before the
    // release.
    QCoreApplication::processEvents();
    QTest::mousePress(boton, Qt::LeftButton, {}, donde);
    QCoreApplication::processEvents();
    QTest::mouseRelease(boton, Qt::LeftButton, {}, donde);
}

void marcaEnLaLista(QListWidget *lista, int fila, bool marcada)
{
    ASSERT_TRUE(lista->isVisible() && lista->isEnabled()) << lista->objectName().toStdString() << " cannot be clicked";
    QListWidgetItem *entrada = lista->item(fila);
    ASSERT_NE(entrada, nullptr) << lista->objectName().toStdString() << " has no entry " << fila;
    const Qt::CheckState buscada = marcada ? Qt::Checked : Qt::Unchecked;
    // The click toggles the tick, so an entry already in the wanted state must be left alone.
    if (entrada->checkState() == buscada)
        return;
    // The entry is scrolled into view before its rectangle is read, since visualItemRect() gives
    // its present place in the viewport; the click goes to the viewport for the same reason.
    lista->scrollToItem(entrada);
    // Where the item's delegate draws the check box: the left end of the entry's row.
    QStyleOptionViewItem opcion;
    opcion.initFrom(lista->viewport());
    opcion.rect = lista->visualItemRect(entrada);
    // Without this feature the style sets no room aside for a check box, and there would be no
    // rectangle to click.
    opcion.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect casilla = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, lista);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, casilla.center());
    ASSERT_EQ(entrada->checkState(), buscada)
        << lista->objectName().toStdString() << " did not take the tick of " << entrada->text().toStdString();
}

namespace {

// The panel's list of the given name: its inner combo. The entry whose text the test accepts is picked unless
// shown already.
void eligeDelPanel(QWidget *panel, const char *nombre, const std::function<bool(const QString &)> &esLaEntrada)
{
    QWidget *control = panel->findChild<QWidget *>(QLatin1String(nombre));
    ASSERT_NE(control, nullptr) << nombre;
    auto *lista = control->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
    ASSERT_NE(lista, nullptr) << nombre;
    // The text shown is tested first, so a list already on the right entry is not opened and sets
    // off no change.
    if (esLaEntrada(lista->currentText()))
        return;
    for (int i = 0; i < lista->count(); ++i) {
        if (esLaEntrada(lista->itemText(i))) {
            eligeDeLaLista(lista, i);
            return;
        }
    }
    FAIL() << nombre << " lists no such entry";
}

} // namespace

// Fills in the panel's area, folio and year, then presses its search button. The steps are
// independent of each other's success: only a missing MskFolio box ends the function early, while
// a list without the entry fails the test and the remaining steps still run.
void consultaEnPanel(QWidget *panel, const QString &area, const QString &folio, const QString &anio)
{
    // The area is compared with the end of the entry, so 001 accepts an entry that ends in " -
    // 001"; the year below must be the entry's whole text.
    eligeDelPanel(panel, "CmbAreas", [&](const QString &t) { return t.right(area.size()) == area; });
    auto *caja = panel->findChild<QLineEdit *>(QStringLiteral("MskFolio"));
    ASSERT_NE(caja, nullptr);
    escribeEn(caja, folio);
    eligeDelPanel(panel, "CmbAnio", [&](const QString &t) { return t == anio; });
    pulsa(panel->findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")));
}
