#include "db/ErrorBD.h"
#include "db/procedures/Reportes.h"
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

namespace {

const QString Area = QStringLiteral("DIRECCIÓN GENERAL");

QDateTime a(int anio, int mes, int dia, int h = 0, int m = 0)
{
    return QDateTime(QDate(anio, mes, dia), QTime(h, m));
}

ClaveAsunto clave(const char *folio)
{
    return {QString::fromLatin1(folio), QStringLiteral("2026"), QStringLiteral("001")};
}

// Two routed matters of area "001": 00001 with internal areas, copies, a due date and a concluded follow-up;
// 00002 routed only, without a due date.
class Acuerdo : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        c().ejecuta(QStringLiteral(
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'LUIS O''HARA', '001', '001', '001', 'H',"
            " '', 'SI', '087', '0001')"));
        insertaAsuntoTurnado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"),
            {QStringLiteral("000"), QStringLiteral("001")},
            {{QStringLiteral("ResumenAsunto"),
                 QStringLiteral("SOLICITA LA REHABILITACIÓN DE LOS SANITARIOS DE LA ESCUELA PRIMARIA \"BENITO JUÁREZ\","
                                " QUE PRESENTAN FUGAS DESDE EL INICIO DEL CICLO ESCOLAR Y AFECTAN A MÁS DE TRESCIENTOS"
                                " ALUMNOS DEL TURNO MATUTINO Y DEL VESPERTINO")},
                {QStringLiteral("FechaVencimiento"), a(2026, 3, 20)},
                {QStringLiteral("FechaRecordatorio"), a(2026, 3, 18)},
                {QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA")},
                {QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO")},
                {QStringLiteral("FechaRespuesta"), a(2026, 3, 10)},
                {QStringLiteral("ReferDoctoRespuesta"), QStringLiteral("OF. 123/2026")},
                {QStringLiteral("ResumenRespuesta"), QStringLiteral("SE PROGRAMÓ LA OBRA")},
                {QStringLiteral("TipoDeRespuesta"), QStringLiteral("Favorable")},
                {QStringLiteral("FechaActEdoAsunto"), a(2026, 3, 12)},
                {QStringLiteral("ComenActEdoAsunto"), QStringLiteral("OBRA TERMINADA")}});
        for (const char *funcionario : {"001", "002"})
            c().ejecuta(QStringLiteral("INSERT INTO CopiaFuncionario (cveFuncionario, Folio, Anio, CveAreaEnt) VALUES "
                                       "(?, '00001', '2026', '001')"),
                {QString::fromLatin1(funcionario)});
        c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                                   " CveEstatus) VALUES ('00001', '2026', '001', '001', '001', 'ATENDIDO')"));
        insertaAsuntoTurnado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
    }

    QStringList paginas(const QList<ClaveAsunto> &claves, const QVariantList &parametros)
    {
        Reportes::Reporte r(Reportes::TKMRAcuerdoDe(claves), QStringLiteral("SECRETARÍA DE EDUCACIÓN"), parametros);
        r.fechaImpresion(a(2026, 3, 20, 10, 30));
        r.carga(c());
        const QString pdf = m_carpeta.filePath(QStringLiteral("acuerdo%1.pdf").arg(m_n++));
        {
            QPdfWriter escritor(pdf);
            r.pinta(escritor);
        }
        return paginasDePdf(pdf);
    }

    int filasDeSesion(Conexion &conexion)
    {
        return conexion
            .valor(QStringLiteral("SELECT COUNT(*) FROM TKMSTablaTmp WHERE IdSesion = ?"), {conexion.idSesion()})
            .toInt();
    }

    QTemporaryDir m_carpeta;
    int m_n = 0;
};

// Guards against the sheet drifting from its reference: one page per matter, every section with its captions,
// wrapped summary, lists of copies and internal areas, "No Tiene" for a matter without due date, signatures.
TEST_P(Acuerdo, HojasComoSuReferencia)
{
    if (!listo())
        return;
    const QString texto = paginas({clave("00002"), clave("00001")}, {Area, QStringLiteral("true"), false, true})
                              .join(QLatin1Char('\f'));
    const QString referencia = QDir(QStringLiteral(VELTA_FIXTURES)).filePath(QStringLiteral("TKMRAcuerdo.txt"));
    if (GetParam() == Motor::Sqlite && qEnvironmentVariableIsSet("VELTA_ACTUALIZA_REFERENCIAS")) {
        QFile f(referencia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    QFile f(referencia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << referencia.toStdString();
    EXPECT_EQ(texto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

// Guards against a section printed against its parameter: 2 the signature lines ("true"/"false" as text),
// 3 true leaves the follow-up out (the routing sheet), 4 the internal areas.
TEST_P(Acuerdo, LosParametrosMuestranSusSecciones)
{
    if (!listo())
        return;
    for (const bool firma : {false, true})
        for (const bool sinSeguimiento : {false, true})
            for (const bool areasInternas : {false, true}) {
                SCOPED_TRACE(testing::Message() << firma << sinSeguimiento << areasInternas);
                const QStringList p = paginas({clave("00001")},
                    {Area, firma ? QStringLiteral("true") : QStringLiteral("false"), sinSeguimiento, areasInternas});
                ASSERT_EQ(p.size(), 1);
                EXPECT_TRUE(p[0].contains(QStringLiteral("Datos del Acuerdo")));
                EXPECT_EQ(p[0].contains(QStringLiteral("Recibió (nombre, firma y fecha)")), firma);
                EXPECT_EQ(p[0].contains(QStringLiteral("Tipo de respuesta:")), !sinSeguimiento);
                EXPECT_EQ(p[0].contains(QStringLiteral("OFICINA (ATENDIDO)")), areasInternas);
            }
}

// Guards against a shared scratch table and against one that keeps a record of who printed what: each
// session reads only its own matters, also while another session's rows are there, and leaves no row behind,
// after a good run and after a failed one; another session's rows are left alone.
TEST_P(Acuerdo, CadaSesionLeeSusPropiasFilasYNoDejaNinguna)
{
    if (!listo())
        return;
    auto otra = base().conecta();
    const auto folios = [](const std::vector<QSqlRecord> &filas) {
        QStringList f;
        for (const QSqlRecord &r : filas)
            f << r.value(QStringLiteral("Folio")).toString();
        return f;
    };
    const auto filas = [&] { return c().valor(QStringLiteral("SELECT COUNT(*) FROM TKMSTablaTmp")).toInt(); };
    // The other session's run in the middle of its transaction, as this session could meet it.
    c().ejecuta(QStringLiteral("INSERT INTO TKMSTablaTmp (IdSesion, Folio, Anio, CveAreaEnt) VALUES (?, ?, ?, ?)"),
        QVariantList{otra->idSesion()} + clave("00002").valores());
    EXPECT_EQ(folios(TKMSPlantillaAcuerdo(c(), {clave("00001")})), QStringList{QStringLiteral("00001")});
    EXPECT_EQ(filasDeSesion(c()), 0);
    EXPECT_EQ(filasDeSesion(*otra), 1);
    EXPECT_EQ(folios(TKMSPlantillaAcuerdo(*otra, {clave("00001"), clave("00001")})),
        QStringList({QStringLiteral("00001"), QStringLiteral("00001")}));
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(folios(TKMSPlantillaAcuerdo(c(), {clave("00002")})), QStringList{QStringLiteral("00002")});
    EXPECT_EQ(filas(), 0);

    // A run whose read fails after its rows were written leaves none either.
    duenio().ejecuta(QStringLiteral("DROP TABLE CopiaFuncionario"));
    EXPECT_THROW(TKMSPlantillaAcuerdo(c(), {clave("00002"), clave("00002")}), ErrorBD);
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(folios(TKMSPlantillaAcuerdo(*otra, {})), QStringList());
}

VELTA_EN_AMBOS_MOTORES(Acuerdo);

} // namespace
