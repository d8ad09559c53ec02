/*
 * Prints list reports over a fixed set of matters and compares the text that comes out with stored
 * text files. The setup writes users, matters, delegations and one follow-up through the test
 * connection; a table of cases then names each report with its parameters. Every case goes the
 * same way: load the rows, paint to a PDF, read the page text back, compare. Both engines are held
 * to the same reference files, so a difference between their results, such as row order, shows up
 * as a failure too.
 */
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"
#include "support/LecturaDeArchivos.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// With the time left out this is midnight, which is how the cases write the bounds of a range of
// days.
QDateTime a(int anio, int mes, int dia, int h = 0, int m = 0, int s = 0)
{
    return QDateTime(QDate(anio, mes, dia), QTime(h, m, s));
}

// Each list of matters printed over one small set of matters, as text, against its checked-in reference
// (VELTA_ACTUALIZA_REFERENCIAS=1 rewrites them).
class ReferenciasDeReportes : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        // This return leaves only the setup, so the test body asks listo() again before it touches
        // the data.
        if (!listo())
            return;
        c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                   " Alias, Activo) VALUES ('ana', '001', '000', '', 'ANA-MARÍA LÓPEZ', 'rol01', 'Ana',"
                                   " 'SI'), ('luis', '002', '000', '', 'LUIS RUIZ', 'rol01', 'Luis', 'SI')"));
        // The first area is the one that captures the matter, the parameter a the one it is routed
        // to. Inside the lambda a hides the date helper of the same name, so callers build the
        // capture moment. A null a leaves the internal area null as well.
        const auto asunto = [&](const char *area, const char *folio, const char *usuario, const QDateTime &captura,
                                const QVariant &a, const char *segui, const char *estatus, const char *suscriptor,
                                const char *interesado, const char *resumen) {
            insertaAsunto(c(), QString::fromLatin1(folio), QStringLiteral("2026"), QString::fromLatin1(area),
                {{QStringLiteral("UsuarioCaptura"), QString::fromLatin1(usuario)},
                    {QStringLiteral("FechaEnvioALaUAS"), captura}, {QStringLiteral("CveArea"), a},
                    {QStringLiteral("CveAreaInt"), a.isNull() ? QVariant() : QVariant(QStringLiteral("000"))},
                    {QStringLiteral("CveEstatusSegui"), QString::fromLatin1(segui)},
                    {QStringLiteral("CveEstatusAsunto"), QString::fromLatin1(estatus)},
                    {QStringLiteral("NombreSuscriptor"), QString::fromUtf8(suscriptor)},
                    {QStringLiteral("NombreInteresado"), QString::fromUtf8(interesado)},
                    {QStringLiteral("CveMuniInteresado"), QStringLiteral("087")},
                    {QStringLiteral("ResumenAsunto"), QString::fromUtf8(resumen)},
                    {QStringLiteral("Antecedentes"),
                        QStringLiteral("OFICIO PREVIO DEL FOLIO ") + QLatin1String(folio)}});
        };
        asunto("001", "00001", "ana", a(2026, 3, 15, 9, 30), QStringLiteral("002"), "TURNADOA", "ENTRAMITE",
            "ANA O'BRIEN", "JUAN PÉREZ", "SOLICITA MOBILIARIO PARA LA ESCUELA PRIMARIA \"BENITO JUÁREZ\"");
        // The last second of 15 March, followed by a matter at the first instant of the 16th: a
        // range from a(2026, 3, 15) to a(2026, 3, 16) has to take this one and leave out 00003.
        asunto("001", "00002", "ana", a(2026, 3, 15, 23, 59, 59), QStringLiteral("002"), "CONCLUIDOA", "CONCLUIDO",
            "LUIS GÓMEZ", "MARÍA LÓPEZ", "PIDE LA REPARACIÓN DEL TECHO DEL AULA 3");
        asunto("001", "00003", "prueba", a(2026, 3, 16), QVariant(), "PARATURNAR", "CAPTURADO", "LUIS GÓMEZ",
            "JUAN PÉREZ", "INFORMA EL CAMBIO DE DIRECTOR");
        // Matters a second area captured in the same days: the lists of one area leave them out, the lists of all
        // areas show them. One is routed to the second area itself, the other, a folio the first area also has, to
        // the first area, which delegates it to an internal area.
        asunto("002", "00100", "luis", a(2026, 3, 15, 11), QStringLiteral("002"), "TURNADOA", "ENTRAMITE", "LUIS GÓMEZ",
            "JUAN PÉREZ", "SOLICITA LA CONSTANCIA DE SERVICIO DE UN MAESTRO");
        asunto("002", "00001", "luis", a(2026, 3, 16, 12), QStringLiteral("001"), "TURNADOA", "ENTRAMITE", "SOFÍA RUIZ",
            "PEDRO SOLÍS", "REMITE EL EXPEDIENTE DE UN TRABAJADOR");
        // Only the first entry spells out std::tuple; it fixes the element type, which bare braces
        // could not. Matter 00002 gets two internal areas, 000 and 001, and 00003 gets none.
        for (const auto &[folio, areaEnt, area, interna] :
            {std::tuple{"00001", "001", "001", "001"}, {"00002", "001", "001", "000"}, {"00002", "001", "001", "001"},
                {"00001", "002", "001", "001"}, {"00100", "002", "002", "000"}})
            c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt)"
                                       " VALUES (?, '2026', ?, ?, ?)"),
                {QString::fromLatin1(folio), QString::fromLatin1(areaEnt), QString::fromLatin1(area),
                    QString::fromLatin1(interna)});
        // Of the two delegations of 00002 only the one to internal area 000 has a follow-up
        // written here.
        c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                                   " CveEstatus) VALUES ('00002', '2026', '001', '001', '000', 'ATENDIDO')"));
    }
};

struct Caso {
    const char *reporte;
    // Handed to the report as they stand, so order and types must be those the report expects.
    QVariantList parametros;
    const char *referencia = nullptr; // the reference's name when it is not the report's
};

// Guards against each list drifting from its reference: title, criteria, columns, rows, groups and counts.
TEST_P(ReferenciasDeReportes, CadaListadoComoSuReferencia)
{
    if (!listo())
        return;
    const QString area = QStringLiteral("DIRECCIÓN GENERAL");
    // Ranges of several days carry the last day itself as a date or text and the following
    // midnight as the moment: "16/03/2026" goes with a(2026, 3, 17), and 31 March with 1 April.
    // The two blanks after a person's name belong to the parameter, although the matters store the
    // name without them.
    const std::vector<Caso> casos = {
        {"TKMRFoliosPorDia", {area, a(2026, 3, 15), a(2026, 3, 16), QStringLiteral("ana"), QStringLiteral("001")}},
        {"TKMRFoliosPorDia", {area, a(2026, 3, 15), a(2026, 3, 16), QString(), QStringLiteral("001")},
            "TKMRFoliosPorDiaDeTodosLosUsuarios"},
        {"TKMRAsuntosPorArea", {area, QStringLiteral("002"), QStringLiteral("001")}},
        {"TKMRAsuntosPorAreaYMpio", {QStringLiteral("002"), QStringLiteral("087")}},
        {"TKMRAsuntosPorInteresado", {QStringLiteral("JUAN PÉREZ  ")}},
        {"TKMRAsuntosPorSuscriptor", {QStringLiteral("LUIS GÓMEZ  ")}},
        {"TKMRRepPorFolios", {area}},
        {"QRVAsuntosPendYConcDateAreasInt",
            {true, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("001"), QString(), QString(), a(2026, 3, 1),
                a(2026, 4, 1)}},
        {"QRVAsuntosPendYConcFolioAreasInt",
            {false, QStringLiteral("001"), QStringLiteral("Pendientes"), QString(), QStringLiteral("00001"),
                QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("2026")}},
        {"TKMRAsuntosConcluidosYSinConcluir",
            {area, QStringLiteral("15/03/2026"), QStringLiteral("16/03/2026"), QStringLiteral("No Concluida"),
                a(2026, 3, 15), a(2026, 3, 17), QStringLiteral("001")}},
    };
    QTemporaryDir carpeta;
    for (const Caso &caso : casos) {
        const QString nombre = QString::fromLatin1(caso.reporte);
        // TKMRFoliosPorDia runs twice, with a user and without; under one file name the two
        // outputs would be held against the same reference.
        const QString archivo = QString::fromLatin1(caso.referencia ? caso.referencia : caso.reporte);
        SCOPED_TRACE(archivo.toStdString());
        // This design is built from a list of folios instead of being looked up by name. The
        // folios are given as 00002, then 00001, so the reference also pins the order in which
        // they come out.
        const Reportes::Diseno diseno = nombre == QLatin1String("TKMRRepPorFolios")
            ? Reportes::TKMRRepPorFoliosDe(
                QStringLiteral("001"), {}, {}, {}, {QStringLiteral("00002/2026"), QStringLiteral("00001/2026")})
            : Reportes::diseno(nombre);
        Reportes::Reporte r(diseno, QStringLiteral("SECRETARÍA DE EDUCACIÓN"), caso.parametros);
        // A fixed print moment, since a date on the page that followed the clock would break the
        // comparison from one day to the next.
        r.fechaImpresion(a(2026, 3, 20, 10, 30));
        r.carga(c());
        const QString pdf = carpeta.filePath(nombre + QStringLiteral(".pdf"));
        {
            // The inner block destroys the writer before the PDF is read back, so the file is
            // complete and closed by then.
            QPdfWriter escritor(pdf);
            r.pinta(escritor);
        }
        // The form feed keeps page breaks in the text, so a row that moves to another page counts
        // as a difference.
        const QString texto = paginasDePdf(pdf).join(QLatin1Char('\f'));
        const QString referencia = QDir(QStringLiteral(VELTA_FIXTURES)).filePath(archivo + QStringLiteral(".txt"));
        // Only the Sqlite run writes references; the other engine is still compared with them. The
        // variable just has to be set, so even a value of 0 rewrites the files. The inner f closes
        // at the end of this block, which puts the text on disk before it is opened again below.
        if (GetParam() == Motor::Sqlite && qEnvironmentVariableIsSet("VELTA_ACTUALIZA_REFERENCIAS")) {
            QFile f(referencia);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texto.toUtf8());
        }
        QFile f(referencia);
        // A reference that cannot be opened ends the whole test, while a mismatch in the next
        // check lets the remaining cases run.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << referencia.toStdString();
        EXPECT_EQ(texto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
    }
}

VELTA_EN_AMBOS_MOTORES(ReferenciasDeReportes);

} // namespace
