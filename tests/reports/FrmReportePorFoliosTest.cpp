/*
 * Exercises the screen that lists folios by user and capture day, lets the clerk pick some, and
 * prints the picked ones. SetUp inserts a second user and four matters and opens the form, so
 * tests start from a shown screen. The usual path is to choose the scope of users and days, list,
 * pick one by one or all at once, and print; the tests read the two lists, their counters, the
 * prompts and the last recorded run. The criteria are applied again when printing, so what is
 * printed can be less than what is picked.
 */
#include "reports/FrmReportePorFolios.h"
#include "reports/PantallaDeReporte.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// The form is opened in SetUp, and the helpers reach it through m_forma on every call, so a test
// may replace it with a new one and keep using them.
class FrmReportePorFoliosTest : public PantallaDeReporte {
protected:
    void SetUp() override
    {
        PantallaDeReporte::SetUp();
        // A skip in the base SetUp does not stop this one, so it has to return by itself before
        // touching the database.
        if (IsSkipped())
            return;
        // Inactive on purpose (Activo 'NO'): matters this user captured must still be reachable,
        // so the screen has to offer the name.
        c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                   "Alias, Activo) VALUES ('baja', '001', '000', '', 'DADO DE BAJA', 'rol01',"
                                   " 'Baja', 'NO')"));
        // Relative to the current date because the screen's default scope is today; a fixed date
        // would stop matching the next day.
        const QDateTime hoy = QDateTime(QDate::currentDate(), QTime(9, 30));
        const auto asunto = [&](const char *folio, const char *anio, const char *area, const char *usuario,
                                const QDateTime &captura) {
            insertaAsunto(c(), QString::fromLatin1(folio), QString::fromLatin1(anio), QString::fromLatin1(area),
                {{QStringLiteral("UsuarioCaptura"), QString::fromLatin1(usuario)},
                    {QStringLiteral("FechaEnvioALaUAS"), captura},
                    {QStringLiteral("NombreSuscriptor"), QStringLiteral("SUSCRIPTOR ") + QLatin1String(folio)}});
        };
        // Two years captured today by two users, one of the other area, one of another day.
        asunto("00011", "2026", "001", "prueba", hoy);
        // The folio's year is independent of its capture date: a 2025 folio captured today puts
        // two years into a single listing.
        asunto("00010", "2025", "001", "baja", hoy);
        // Differs from 00011 in area but not in user or day, so only the area condition can leave
        // it out.
        asunto("00012", "2026", "002", "prueba", hoy);
        asunto("00013", "2026", "001", "prueba", hoy.addDays(-3));
        m_forma = std::make_unique<FrmReportePorFolios>(s());
        m_forma->show();
    }

    template <typename T> T *hijo(const QString &nombre) { return m_forma->findChild<T *>(nombre); }
    QListWidget *listados() { return hijo<QListWidget>(QStringLiteral("CmbFoliosASeleccionar")); }
    QListWidget *elegidos() { return hijo<QListWidget>(QStringLiteral("LstFoliosSeleccionados")); }
    // This member hides the free function of the same name inside the fixture, which is why radio
    // buttons are clicked with ::pulsa.
    void pulsa(const char *boton) { ::pulsa(hijo<QPushButton>(QLatin1String(boton))); }
    void clic(QListWidget *lista, int fila)
    {
        // Item rectangles are in viewport coordinates and the viewport is what receives the mouse,
        // so the click goes there. The row must be scrolled into view for its centre to be
        // clickable.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
    }
    static QStringList textos(QListWidget *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->item(i)->text();
        return t;
    }
    bool imprimirHabilitado() { return hijo<Botones::CmdImprimir>(QStringLiteral("CmdImprimir"))->Enabled(); }

    std::unique_ptr<FrmReportePorFolios> m_forma;
};

// Guards against the report taking the first item's year for all (a folio of the other year lost), the
// inactive user missing from the list, and folios of another area or day listed.
TEST_P(FrmReportePorFoliosTest, FoliosDeDosAniosSeImprimenTodos)
{
    auto *usuarios = hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"));
    // One of the two is the inactive user, who is then chosen by name.
    EXPECT_EQ(usuarios->ListCount(), 2);
    elige(usuarios, QStringLiteral("DADO DE BAJA"));
    pulsa("CmdMostrarFolios");
    // Of today's two matters in area 001 only this one was captured by the chosen user; 00011
    // belongs to the other.
    EXPECT_EQ(textos(listados()), QStringList({QStringLiteral("00010/2025")}));

    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_1")));
    pulsa("CmdMostrarFolios");
    EXPECT_EQ(textos(listados()), QStringList({QStringLiteral("00010/2025"), QStringLiteral("00011/2026")}));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblTotaldeFolios"))->text(), QStringLiteral("2"));
    pulsa("CmdAgregarTodos");
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblTotalAProcesar"))->text(), QStringLiteral("2"));
    imprime(m_forma.get());
    EXPECT_EQ(ultima().reporte, QStringLiteral("TKMRRepPorFolios"));
    EXPECT_EQ(ultima().parametros, QVariantList({QStringLiteral("DIRECCIÓN GENERAL")}));
    EXPECT_EQ(ultima().folios, QStringList({QStringLiteral("00010/2025"), QStringLiteral("00011/2026")}));
    // The comparison is exact, so adding, dropping or reordering a column in the report's query
    // makes it fail.
    EXPECT_EQ(ultima().columnas,
        QStringList({QStringLiteral("Folio"), QStringLiteral("Anio"), QStringLiteral("Iniciales"),
            QStringLiteral("NombreSuscriptor"), QStringLiteral("NombreInteresado"), QStringLiteral("ResumenAsunto")}));
}

// Each refusal names its fault, in the order the screen checks them, and leaves the lists as they were.
TEST_P(FrmReportePorFoliosTest, Rechazos)
{
    // The scope starts at a single user with none chosen, which gives the first message. The print
    // that follows has nothing picked and gives the second.
    pulsa("CmdMostrarFolios");
    imprime(m_forma.get(), std::nullopt);
    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_1")));
    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceDias_1")));
    // The two ends are two days apart but in different years, which is enough to be refused.
    eligeFecha(hijo<QDateEdit>(QStringLiteral("DTPFechaIni")), QDate(2025, 12, 31));
    eligeFecha(hijo<QDateEdit>(QStringLiteral("DTPFechaFin")), QDate(2026, 1, 2));
    pulsa("CmdMostrarFolios");
    // Back to today: the pickers still hold the range, and the same-year check still reads them.
    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceDias_0")));
    // Hidden, yet still holding 31 December 2025 and 2 January 2026, so listing again repeats the
    // same message even with today as the scope.
    EXPECT_FALSE(hijo<QDateEdit>(QStringLiteral("DTPFechaIni"))->isVisible());
    pulsa("CmdMostrarFolios");
    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceDias_1")));
    // Now both ends fall in 2026 and the year check passes. The search finds nothing between 1 and
    // 2 January, which gives the last message.
    eligeFecha(hijo<QDateEdit>(QStringLiteral("DTPFechaIni")), QDate(2026, 1, 1));
    pulsa("CmdMostrarFolios");
    // The texts accumulate over the whole test, one per attempt, so this list also proves the
    // order of the checks.
    EXPECT_EQ(p().textos(),
        QStringList({QStringLiteral("Es necesario seleccionar un usuario. :("),
            QStringLiteral("Es necesario seleccionar al menos un folio. :("),
            QStringLiteral("El Rango de Fechas debe Corresponder a folios con el mismo año, Verifique"),
            QStringLiteral("El Rango de Fechas debe Corresponder a folios con el mismo año, Verifique"),
            QStringLiteral("No existen folios con los criterios seleccionados. ;(")}));
    EXPECT_TRUE(m_corridas.empty());
}

// Guards against a folio picked twice, counts that drift from the lists, and the print button's states.
TEST_P(FrmReportePorFoliosTest, ElegirContarEImprimir)
{
    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_1")));
    pulsa("CmdMostrarFolios");
    clic(listados(), 1);
    // Picking leaves the row in the first list, so the same position is still 00011/2026 and the
    // second click is a repeat.
    clic(listados(), 1);
    EXPECT_EQ(p().textos(), QStringList({QStringLiteral("El folio ya fue seleccionado, verifique. ;)")}));
    EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Ninguno);
    clic(listados(), 0);
    // 00011 was picked first but stands second: the picked list is kept sorted, not in order of
    // picking.
    EXPECT_EQ(textos(elegidos()), QStringList({QStringLiteral("00010/2025"), QStringLiteral("00011/2026")}));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblTotalAProcesar"))->text(), QStringLiteral("2"));
    // In the picked list a click removes the row, and the counter has to go down with it.
    clic(elegidos(), 0);
    EXPECT_EQ(textos(elegidos()), QStringList({QStringLiteral("00011/2026")}));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblTotalAProcesar"))->text(), QStringLiteral("1"));

    // Cancelling leaves the button ready for another try. Answering No does run the report, as the
    // folios checked below show, and disables the button until the controls are cleared.
    imprime(m_forma.get(), Prompts::Respuesta::Cancelar);
    EXPECT_TRUE(imprimirHabilitado());
    imprime(m_forma.get(), Prompts::Respuesta::No);
    EXPECT_FALSE(imprimirHabilitado());
    EXPECT_EQ(ultima().folios, QStringList({QStringLiteral("00011/2026")}));
    pulsa("CmdLimpiarControles");
    EXPECT_TRUE(imprimirHabilitado());
    EXPECT_EQ(listados()->count() + elegidos()->count(), 0);
    EXPECT_TRUE(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_0"))->isChecked());
    EXPECT_TRUE(hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))->isEnabled());
    // Clearing leaves the counter blank, while removing all from the already empty list writes a
    // 0.
    EXPECT_TRUE(hijo<QLabel>(QStringLiteral("LblTotalAProcesar"))->text().isEmpty());
    pulsa("CmdQuitarTodos");
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblTotalAProcesar"))->text(), QStringLiteral("0"));
}

// Guards against a date box that ignores the digits typed where the clerk clicked, and a window that widens and
// moves when the range of dates is chosen.
TEST_P(FrmReportePorFoliosTest, FechasTecleadasDondeSeHaceClic)
{
    const QRect antes = m_forma->frameGeometry();
    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceDias_1")));
    // Compared with the frame included, so a change of either position or size is caught.
    EXPECT_EQ(m_forma->frameGeometry(), antes) << "choosing the range changed the window's size or place";
    auto *fecha = hijo<QDateEdit>(QStringLiteral("DTPFechaIni"));
    auto *texto = fecha->findChild<QLineEdit *>();
    ASSERT_NE(texto, nullptr);
    // Looks for the pixel by trial because its place depends on the font and style. In
    // "dd/MM/yyyy" position 1 lies between the day's digits, 4 between the month's and 8 in the
    // middle of the year.
    const auto clicEn = [&](int posicion) {
        // "dd/MM/yyyy": the point of the box whose cursor position falls inside the part.
        for (int x = 0; x < texto->width(); ++x)
            if (texto->cursorPositionAt(QPoint(x, texto->height() / 2)) == posicion) {
                QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, texto->height() / 2));
                // Runs the event loop for a moment, so whatever the click left queued is done
                // before the digits arrive.
                QTest::qWait(10);
                // Several neighbouring pixels give the same position; leaving at the first keeps
                // it to a single click.
                return;
            }
        ADD_FAILURE() << "no point of the box falls on position " << posicion;
    };
    // The cases build on each other from this date. Starting on 31 March, the box goes to 11
    // March, then 11 February, then 11 February 2025. The day goes first because the 11th exists
    // in every month, so changing the month cannot produce an invalid date.
    const QDate hoy = fecha->date();
    const struct {
        const char *parte;
        int posicion;
        const char *tecleado;
        QDate esperada;
    } casos[] = {
        {"day", 1, "11", QDate(hoy.year(), hoy.month(), 11)},
        {"month", 4, "02", QDate(hoy.year(), 2, 11)},
        {"year", 8, "2025", QDate(2025, 2, 11)},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.parte);
        clicEn(caso.posicion);
        QTest::keyClicks(fecha, QString::fromLatin1(caso.tecleado));
        EXPECT_EQ(fecha->date(), caso.esperada) << fecha->text().toStdString();
    }
}

// Guards against a print that lists a picked folio by its key alone: the user and the days as they stand when
// printing, changed after the folios were picked, leave out a folio they no longer take in, while a folio they
// still take in prints.
TEST_P(FrmReportePorFoliosTest, LoElegidoQueYaNoCumpleLosCriteriosNoSeImprime)
{
    const auto capturado = [&](const char *folio, const QDate &dia) {
        insertaAsunto(c(), QString::fromLatin1(folio), QStringLiteral("2025"), QStringLiteral("001"),
            {{QStringLiteral("UsuarioCaptura"), QStringLiteral("prueba")},
                {QStringLiteral("FechaEnvioALaUAS"), QDateTime(dia, QTime(10, 0))}});
    };
    // The two capture days lie on either side of 11 June, the start of the shorter range used
    // further down.
    capturado("00020", QDate(2025, 6, 10));
    capturado("00021", QDate(2025, 6, 12));
    // Also lists the folios of the range. The folios already picked stay picked, which the cases
    // below depend on.
    const auto rango = [&](const QDate &desde, const QDate &hasta) {
        ::pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceDias_1")));
        eligeFecha(hijo<QDateEdit>(QStringLiteral("DTPFechaIni")), desde);
        eligeFecha(hijo<QDateEdit>(QStringLiteral("DTPFechaFin")), hasta);
        pulsa("CmdMostrarFolios");
    };
    const auto eligeElFolio = [&](const char *folio) {
        const auto items = listados()->findItems(QString::fromLatin1(folio), Qt::MatchExactly);
        // Inside a lambda a fatal assertion ends only the lambda: it prevents the click on a row
        // that was not found, but the test itself goes on.
        ASSERT_EQ(items.size(), 1) << folio;
        clic(listados(), listados()->row(items.front()));
    };
    const struct {
        const char *caso;
        std::function<void()> eligeYCambia;
        QStringList impresos;
    } casos[] = {
        {"another user picked after listing every user's folios of today",
            [&] {
                ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_1")));
                pulsa("CmdMostrarFolios");
                pulsa("CmdAgregarTodos");
                ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_0")));
                // Both of today's folios are picked by now. Narrowing to this user keeps 00010 and
                // leaves out 00011, which the other user captured.
                elige(hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario")), QStringLiteral("DADO DE BAJA"));
            },
            {QStringLiteral("00010/2025")}},
        {"a shorter range listed after picking",
            [&] {
                ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_1")));
                rango(QDate(2025, 6, 1), QDate(2025, 6, 30));
                pulsa("CmdAgregarTodos");
                // Starts a day after 00020 was captured, so of the two picked only 00021, of 12
                // June, still fits.
                rango(QDate(2025, 6, 11), QDate(2025, 6, 30));
            },
            {QStringLiteral("00021/2025")}},
        {"today chosen again after picking from a range",
            [&] {
                ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_1")));
                pulsa("CmdMostrarFolios");
                eligeElFolio("00011/2026");
                rango(QDate(2025, 6, 1), QDate(2025, 6, 30));
                // The pick now mixes a folio of today with one of June. Returning to today's scope
                // without listing again must drop the June one.
                eligeElFolio("00020/2025");
                ::pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceDias_0")));
            },
            {QStringLiteral("00011/2026")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Emptied so that the run checked below can only be this case's, and the form is rebuilt
        // so that no choice or pick carries over.
        m_corridas.clear();
        m_forma = std::make_unique<FrmReportePorFolios>(s());
        m_forma->show();
        caso.eligeYCambia();
        // Two are picked and one is expected: the folio left out is still in the picked list, so
        // it is the print that drops it and not the screen's list.
        EXPECT_GT(elegidos()->count(), caso.impresos.size());
        imprime(m_forma.get());
        EXPECT_EQ(ultima().folios, caso.impresos);
    }
}

// Guards against a long pick cut at the 255 folios the old report took, or refused.
TEST_P(FrmReportePorFoliosTest, MasDe255FoliosSeImprimenTodos)
{
    const QDateTime hoy = QDateTime(QDate::currentDate(), QTime(11, 0));
    // Adds 260 matters, numbered 01000 to 01259 once padded to five digits. With the two that
    // SetUp captured today the total is 262, past the limit of 255.
    for (int i = 1000; i < 1260; ++i)
        insertaAsunto(c(), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("2026"),
            QStringLiteral("001"),
            {{QStringLiteral("UsuarioCaptura"), QStringLiteral("prueba")}, {QStringLiteral("FechaEnvioALaUAS"), hoy}});
    ::pulsa(hijo<QRadioButton>(QStringLiteral("OptalcanceUsuarios_1")));
    pulsa("CmdMostrarFolios");
    pulsa("CmdAgregarTodos");
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblTotalAProcesar"))->text(), QStringLiteral("262"));
    imprime(m_forma.get());
    EXPECT_EQ(ultima().folios.size(), 262);
    // Checking both ends as well as the size shows that neither the first folios nor the last ones
    // were cut.
    EXPECT_EQ(ultima().folios.front(), QStringLiteral("00010/2025"));
    EXPECT_EQ(ultima().folios.back(), QStringLiteral("01259/2026"));
}

// Instantiates the suite; without it none of the parameterised tests above would run.
VELTA_EN_AMBOS_MOTORES(FrmReportePorFoliosTest);

} // namespace
