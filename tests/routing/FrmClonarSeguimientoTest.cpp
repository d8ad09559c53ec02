#include "routing/FrmClonarSeguimiento.h"
#include "app/Botones.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/Folio.h"
#include "db/Fechas.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>

namespace {

const QString Rechazo = QStringLiteral(
    "No es posible llevar a cabo la clonación del seguimiento.\r\rEs necesario dar al menos un folio a clonar, que"
    " todos los folios existan, pertenezcan al área y que puedan ser clonados. Verifique. :(");

QDateTime a(int mes, int dia, int h = 0)
{
    return QDateTime(QDate(2026, mes, dia), QTime(h, 0));
}

QString folio(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Area "001" holds the concluded source 00001 routed to itself, the untouched targets 00002 to 00016, 00017
// routed to area "002", 00018 already accepted, and 00019 concluded with a null response date.
class FrmClonarSeguimientoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        const QVariantMap concluido{{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA")},
            {QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO")},
            {QStringLiteral("FechaAceptaRechazaTurno"), a(3, 6, 9)},
            {QStringLiteral("ComenAceptaRechazaTurno"), QStringLiteral("SE ACEPTA")},
            {QStringLiteral("FechaRespuesta"), a(3, 7, 10)},
            {QStringLiteral("ReferDoctoRespuesta"), QStringLiteral("OF. FUENTE")},
            {QStringLiteral("ResumenRespuesta"), QStringLiteral("SE ATENDIÓ LA SOLICITUD")},
            {QStringLiteral("TipoDeRespuesta"), QStringLiteral("Favorable")},
            {QStringLiteral("FechaActEdoAsunto"), a(3, 8, 11)},
            {QStringLiteral("ComenActEdoAsunto"), QStringLiteral("CONCLUIDO SIN PENDIENTES")},
            {QStringLiteral("MensajeSegui"), QStringLiteral("El asunto ha sido concluído.")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")},
            {QStringLiteral("CveUsuario"), QStringLiteral("prueba")},
            {QStringLiteral("TipoOperacion"), QStringLiteral("SC")}, {QStringLiteral("FechaOperacion"), a(3, 8, 11)}};
        insertaAsuntoTurnado(c(), folio(1), QStringLiteral("2026"), QStringLiteral("001"), {}, concluido);
        for (int n = 2; n <= 16; ++n)
            insertaAsuntoTurnado(c(), folio(n), QStringLiteral("2026"), QStringLiteral("001"));
        insertaAsuntoTurnado(c(), folio(17), QStringLiteral("2026"), QStringLiteral("001"), {},
            {{QStringLiteral("CveArea"), QStringLiteral("002")}});
        insertaAsuntoTurnado(c(), folio(18), QStringLiteral("2026"), QStringLiteral("001"), {},
            {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")}});
        QVariantMap sinFecha = concluido;
        sinFecha.insert(QStringLiteral("FechaRespuesta"), QVariant());
        insertaAsuntoTurnado(c(), folio(19), QStringLiteral("2026"), QStringLiteral("001"), {}, sinFecha);
        insertaAsuntoTurnado(c(), folio(20), QStringLiteral("2026"), QStringLiteral("001"));
        // A message that the clone's mark would take past its column's 100 characters.
        QVariantMap largo = concluido;
        largo.insert(QStringLiteral("MensajeSegui"), QString(80, QLatin1Char('M')));
        insertaAsuntoTurnado(c(), folio(21), QStringLiteral("2026"), QStringLiteral("001"), {}, largo);

        m_forma = std::make_unique<FrmClonarSeguimiento>(s());
        m_forma->show();
        m_forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_forma.get(), EsperaHolgadaMs));
    }

    template <typename T> T *hijo(const QString &nombre)
    {
        T *w = m_forma->findChild<T *>(nombre);
        EXPECT_TRUE(w) << nombre.toStdString();
        return w;
    }
    QLineEdit *caja(const char *nombre, int i)
    {
        return hijo<QLineEdit>(QString::fromLatin1(nombre) + QString::number(i));
    }
    CmbClaveDescrip *area(int i) { return hijo<CmbClaveDescrip>(QStringLiteral("CmbArea%1").arg(i)); }

    // Recovers the source by "..." or, the focus left in the folio box, by Enter.
    void recupera(int n, bool conEnter = false)
    {
        auto *anio = hijo<CmbClaveDescrip>(QStringLiteral("CmbAnioFolioAClonar"));
        if (anio->Text() != QLatin1String("2026"))
            escribeEn(anio->findChild<QComboBox *>(), QStringLiteral("2026"));
        QLineEdit *caja = hijo<Folio>(QStringLiteral("MskFolioAClonar"))->findChild<QLineEdit *>();
        escribeEn(caja, folio(n));
        if (conEnter)
            QTest::keyClick(caja, Qt::Key_Return);
        else
            QTest::mouseClick(hijo<QPushButton>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);
    }
    // The source boxes: area name, matter summary, response summary.
    QStringList cajasDeLaFuente()
    {
        return {hijo<QLineEdit>(QStringLiteral("TxtNombreAreaFolioAClonar"))->text(),
            hijo<QPlainTextEdit>(QStringLiteral("TxtAsunto"))->toPlainText(),
            hijo<QPlainTextEdit>(QStringLiteral("TxtRespuesta"))->toPlainText()};
    }

    // Types the row's folio and year and leaves the year box, which checks the row.
    void escribe(int i, int n, const QString &referencia = {})
    {
        escribeEn(caja("MskFolio", i), folio(n));
        escribeEn(caja("MskAnio", i), QStringLiteral("2026"));
        QTest::mouseClick(caja("TxtReferDoctoRespuesta", i), Qt::LeftButton);
        teclea(caja("TxtReferDoctoRespuesta", i), referencia);
    }

    bool aceptarHabilitado() { return hijo<Botones::CmdAceptar>(QStringLiteral("CmdAceptar"))->Enabled(); }
    void acepta()
    {
        QTest::mouseClick(hijo<Botones::CmdAceptar>(QStringLiteral("CmdAceptar"))->boton(), Qt::LeftButton);
    }

    int clonados()
    {
        return c().valor(QStringLiteral("SELECT COUNT(*) FROM DetalleDelAsunto WHERE TipoOperacion = 'CL'")).toInt();
    }

    Sesion &s() { return m_s->sesion(); }
    ScriptedPrompts &p() { return m_s->prompts(); }
    Conexion &c() { return m_s->c(); }

    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmClonarSeguimiento> m_forma;
};

// Guards the recovery against taking a source it must refuse (missing, another area's, not concluded, a null
// in its follow-up, a clone message too long for its column), by "..." and by Enter, and against losing the
// source held before: after a refused recovery the source boxes show nothing, the folio box keeps the refused
// folio, and the save clones the source of the last successful recovery.
TEST_P(FrmClonarSeguimientoTest, RecuperacionRechazadaConservaLaFuente)
{
    const struct {
        int folio;
        QString mensaje;
    } casos[] = {
        {99, QStringLiteral("El folio no existe verifique. :(")},
        {17, QStringLiteral("El asunto no corresponde al área, verifique. ;)")},
        {2,
            QStringLiteral("No es posible clonar este folio. \r\rPara heredar el seguimiento de éste folio a otros"
                           " folios, debe estar totalmente conlcuído. ;)")},
        {19, QStringLiteral("No fué posible recuperar los datos. intentarlo nuevamente.\r\r50001 ")},
        {21,
            QStringLiteral("No es posible clonar este folio. \r\rSu mensaje de seguimiento con la marca del clon pasa"
                           " de 100 caracteres. ;)")},
    };
    const QStringList fuente{QStringLiteral("DIRECCIÓN GENERAL"), QStringLiteral("SOLICITA 00001"),
        QStringLiteral("SE ATENDIÓ LA SOLICITUD")};
    const QStringList vacias{QString(), QString(), QString()};
    // A screen that never held a source shows none and offers no save.
    recupera(99);
    EXPECT_EQ(cajasDeLaFuente(), vacias);
    escribe(0, 3);
    EXPECT_FALSE(aceptarHabilitado());

    int destino = 3;
    for (const bool conEnter : {false, true})
        for (const auto &caso : casos) {
            SCOPED_TRACE(QStringLiteral("%1 by %2").arg(caso.folio).arg(conEnter ? "Enter" : "...").toStdString());
            recupera(1, conEnter);
            EXPECT_EQ(cajasDeLaFuente(), fuente);
            escribe(0, destino);
            EXPECT_TRUE(aceptarHabilitado());
            p().limpia();
            recupera(caso.folio, conEnter);
            ASSERT_EQ(p().textos().size(), 1);
            EXPECT_TRUE(p().textos()[0].startsWith(caso.mensaje)) << p().textos()[0].toStdString();
            EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Critico);
            EXPECT_EQ(cajasDeLaFuente(), vacias);
            EXPECT_EQ(hijo<Folio>(QStringLiteral("MskFolioAClonar"))->folio(), folio(caso.folio));
            p().limpia();
            acepta();
            EXPECT_EQ(p().textos(),
                QStringList{
                    QStringLiteral("El seguimiento se ha clonado correctamente, Pulse <ENTER> para continuar. ;)")});
            const QSqlRecord r
                = c().primerRegistro(
                         QStringLiteral("SELECT CveEstatusSegui, MensajeSegui, ResumenRespuesta FROM DetalleDelAsunto"
                                        " WHERE Folio = ? AND Anio = '2026' AND CveAreaEnt = '001'"),
                         {folio(destino)})
                      .value_or(QSqlRecord());
            EXPECT_EQ(r.value(0).toString(), QStringLiteral("CONCLUIDOA"));
            EXPECT_EQ(r.value(1).toString(), QStringLiteral("El asunto ha sido concluído. (Clon del folio: 00001)"));
            EXPECT_EQ(r.value(2).toString(), QStringLiteral("SE ATENDIÓ LA SOLICITUD"));
            QTest::mouseClick(hijo<Botones::CmdLimpiar>(QStringLiteral("CmdLimpiar"))->boton(), Qt::LeftButton);
            ++destino;
        }
    EXPECT_EQ(clonados(), 10);
}

// Guards the row check and the save's refusals: each failed check marks its row in the area combo (a follow-up
// already begun also says so), a passed one enables the save and shows the summary as hint; a marked row, the
// source's own folio, or no folio at all is refused, writing nothing.
TEST_P(FrmClonarSeguimientoTest, MarcasYRechazosDelGuardado)
{
    recupera(1);
    EXPECT_EQ(area(0)->ClaveDerecha(3), QStringLiteral("001"));

    const struct {
        int folio;
        const char *marca; // empty: passes
    } casos[] = {{99, "EL FOLIO"}, {17, "El ASUNT"}, {18, "NO ES PO"}, {2, ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].folio);
        p().limpia();
        escribe(i, casos[i].folio);
        const QString marca = QString::fromLatin1(casos[i].marca);
        if (marca.isEmpty())
            EXPECT_EQ(area(i)->ClaveDerecha(3), QStringLiteral("001"));
        else
            EXPECT_EQ(area(i)->Text().left(8), marca);
        EXPECT_EQ(p().textos().size(), casos[i].folio == 18 ? 1 : 0);
    }
    EXPECT_TRUE(aceptarHabilitado());
    EXPECT_EQ(caja("MskFolio", 3)->toolTip(), QStringLiteral("SOLICITA 00002"));
    p().limpia();
    acepta();
    EXPECT_EQ(p().textos(), QStringList{s().Saludo + Rechazo});

    // Choosing the area again clears a mark; the source's folio in a row is refused whatever its year.
    for (int i = 0; i < 3; ++i) {
        QComboBox *lista = area(i)->findChild<QComboBox *>();
        eligeDeLaLista(lista, lista->findText(QStringLiteral("001"), Qt::MatchEndsWith));
        escribeEn(caja("MskFolio", i), QString());
    }
    escribe(0, 1);
    p().limpia();
    acepta();
    EXPECT_EQ(
        p().textos(), QStringList{s().Saludo + QStringLiteral("No es posible clonar el mismo folio. Verifique. :(")});
    EXPECT_EQ(clonados(), 0);
}

// Guards the clone: fifteen targets in one save, each with the source's follow-up and dates, its own reference
// (a quote in it is data), the clone message, and as last operation the source's user (not the cloner) at the
// server's time.
TEST_P(FrmClonarSeguimientoTest, QuinceDestinosConLosValoresDeLaFuente)
{
    // Another user than the source's runs the whole clone.
    s().CveUsuario = QStringLiteral("clonador");
    c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, "
                               "Activo) VALUES ('clonador', '001', '000', '', 'CLONADOR', 'rol01', 'C',"
                               " 'SI')"));
    recupera(1);
    for (int i = 0; i < FrmClonarSeguimiento::Renglones; ++i)
        escribe(i, i + 2, QStringLiteral("OF. 'D' %1").arg(i));
    p().limpia();
    const QDateTime antes = Fechas::alSegundo(QDateTime::currentDateTime()).addSecs(-1);
    acepta();
    EXPECT_EQ(p().textos(),
        QStringList{QStringLiteral("El seguimiento se ha clonado correctamente, Pulse <ENTER> para continuar. ;)")});
    EXPECT_FALSE(aceptarHabilitado());
    EXPECT_EQ(clonados(), 15);
    const auto r = c().primerRegistro(QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = '00012'"));
    ASSERT_TRUE(r);
    const std::vector<std::pair<const char *, QVariant>> esperados = {{"CveEstatusSegui", QStringLiteral("CONCLUIDOA")},
        {"CveEstatusAsunto", QStringLiteral("CONCLUIDO")}, {"ComenAceptaRechazaTurno", QStringLiteral("SE ACEPTA")},
        {"ReferDoctoRespuesta", QStringLiteral("OF. 'D' 10")},
        {"ResumenRespuesta", QStringLiteral("SE ATENDIÓ LA SOLICITUD")},
        {"TipoDeRespuesta", QStringLiteral("Favorable")},
        {"ComenActEdoAsunto", QStringLiteral("CONCLUIDO SIN PENDIENTES")},
        {"MensajeSegui", QStringLiteral("El asunto ha sido concluído. (Clon del folio: 00001)")},
        {"AsuntoAceptado", QStringLiteral("SI")}, {"CveUsuario", QStringLiteral("prueba")},
        {"TipoOperacion", QStringLiteral("CL")}};
    for (const auto &[campo, valor] : esperados)
        EXPECT_EQ(r->value(QString::fromLatin1(campo)), valor) << campo;
    EXPECT_EQ(Fechas::desdeBD(r->value(QStringLiteral("FechaRespuesta"))), a(3, 7, 10));
    EXPECT_EQ(Fechas::desdeBD(r->value(QStringLiteral("FechaAceptaRechazaTurno"))), a(3, 6, 9));
    EXPECT_EQ(Fechas::desdeBD(r->value(QStringLiteral("FechaActEdoAsunto"))), a(3, 8, 11));
    EXPECT_GE(Fechas::desdeBD(r->value(QStringLiteral("FechaOperacion"))), antes);
    // The rows keep what they hold.
    EXPECT_EQ(caja("MskFolio", 14)->text(), QStringLiteral("00016"));
    EXPECT_EQ(area(14)->ClaveDerecha(3), QStringLiteral("001"));
}

// Guards the save's one transaction: a target that another workstation accepted after its check (its row then
// marked as its check would mark it now), or a row typed but never checked that its check would refuse, leaves
// every target as it was.
TEST_P(FrmClonarSeguimientoTest, UnDestinoCambiadoDeshaceTodo)
{
    recupera(1);
    for (int i = 0; i < FrmClonarSeguimiento::Renglones; ++i)
        escribe(i, i + 2);
    auto otra = m_s->base().conecta();
    otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'ACEPTADO' WHERE Folio = '00011'"));
    p().limpia();
    acepta();
    EXPECT_EQ(p().textos(),
        QStringList{QStringLiteral("El asunto fue modificado desde otra estación de trabajo."
                                   " Consúltelo nuevamente antes de continuar.")});
    EXPECT_EQ(clonados(), 0);
    EXPECT_EQ(area(9)->Text().left(8), QStringLiteral("NO ES PO"));
    EXPECT_EQ(area(8)->ClaveDerecha(3), QStringLiteral("001"));
    // Pressed again, the marked row is refused before anything is written.
    p().limpia();
    acepta();
    EXPECT_EQ(p().textos(), QStringList{s().Saludo + Rechazo});
    EXPECT_EQ(clonados(), 0);

    // Row 9 now holds the accepted matter again, typed without leaving its year box.
    otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'TURNADOA' WHERE Folio = '00011'"));
    escribeEn(caja("MskFolio", 9), QStringLiteral("00018"));
    p().limpia();
    acepta();
    EXPECT_EQ(p().textos(), QStringList{s().Saludo + Rechazo});
    EXPECT_EQ(area(9)->Text().left(8), QStringLiteral("NO ES PO"));
    EXPECT_EQ(clonados(), 0);
}

VELTA_EN_AMBOS_MOTORES(FrmClonarSeguimientoTest);

} // namespace
