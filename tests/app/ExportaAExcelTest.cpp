#include "app/ExportaAExcel.h"
#include "app/ArchivoDeSalida.h"
#include "db/Conexion.h"
#include "platform/ErrorReporte.h"
#include "support/BaseDePrueba.h"
#include "support/CasosDeGuardado.h"
#include "support/DiscoLleno.h"
#include "support/LecturaDeArchivos.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Titulo = QStringLiteral("Asuntos Pendientes De Areas Internas");
const QString Nombre = QStringLiteral("AsuntosPendientesxAreaInt.xlsx");

class Exportacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_base.conectaConEsquema();
        m_c->ejecuta(QStringLiteral(
            "INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'DIRECCIÓN'), ('002', 'JEFATURA')"));
        m_ruta = m_carpeta.filePath(Nombre);
    }

    ResultadoExportacion exporta()
    {
        QSqlQuery q = m_c->consulta(QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos ORDER BY CveCargo"));
        CarpetaDeReportes reportes(m_carpeta.path());
        return ExportaAExcel(m_p, reportes, Titulo, Nombre, q);
    }

    BaseDePrueba m_base{Motor::Sqlite};
    std::unique_ptr<Conexion> m_c;
    QTemporaryDir m_carpeta;
    ScriptedPrompts m_p;
    QString m_ruta;
};

// The dialog flow: a new file, an existing one kept or replaced, and the dialog cancelled, which the caller
// learns apart from a kept file (it reports the cancellation; a kept file shows nothing more).
TEST_F(Exportacion, DialogoPreguntaYAviso)
{
    const QByteArray anterior("libro anterior\0con bytes", 24);
    for (const auto &caso : casosDeGuardado()) {
        SCOPED_TRACE(caso.caso);
        preparaGuardado(m_p, m_ruta, caso, anterior);
        const ResultadoExportacion esperado = caso.escrito ? ResultadoExportacion::Creado
            : caso.cancela                                 ? ResultadoExportacion::Cancelado
                                                           : ResultadoExportacion::Conservado;
        EXPECT_EQ(exporta(), esperado);
        revisaGuardado(m_p, m_ruta, Nombre, caso, anterior);
        if (caso.escrito) {
            const HojaXlsx h = leeXlsx(m_ruta);
            EXPECT_EQ(h[QStringLiteral("A1")].valor, Titulo);
            EXPECT_EQ(h[QStringLiteral("A4")].valor, QStringLiteral("001"));
            EXPECT_EQ(h[QStringLiteral("B5")].valor, QStringLiteral("JEFATURA"));
            EXPECT_EQ(h.nombre, QStringLiteral("AsuntosPendientesxAreaInt"));
        }
    }
}

// A file that cannot be written fails to the caller with no message of its own.
TEST_F(Exportacion, FallaAlCallerSinMensaje)
{
    m_p.eligeArchivo(m_carpeta.filePath(QStringLiteral("no/existe/") + Nombre));
    EXPECT_THROW(exporta(), ErrorReporte);
    EXPECT_EQ(m_p.mostrados().size(), 1u);
}

// Guards against a workbook cut short by a full disk replacing the good one: the failure names the file and
// its cause, and the old workbook stays byte for byte with nothing left beside it.
TEST_F(Exportacion, DiscoLlenoConservaElLibroAnterior)
{
    const QByteArray anterior("libro de ayer");
    {
        QFile f(m_ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    m_p.eligeArchivo(m_ruta);
    m_p.responde(Prompts::Respuesta::Si);
    QString texto;
    {
        DiscoLleno disco(1024);
        ASSERT_TRUE(disco.activo());
        try {
            exporta();
        } catch (const ErrorReporte &e) {
            texto = e.texto();
        }
    }
    EXPECT_TRUE(texto.contains(m_ruta)) << texto.toStdString();
    EXPECT_TRUE(m_p.sinRespuestasPendientes());
    QFile f(m_ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), anterior);
    EXPECT_EQ(QDir(m_carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
