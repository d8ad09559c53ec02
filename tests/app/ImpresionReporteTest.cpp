/*
 * Drives ImprimeReporte through a complete run against an SQLite base with three job titles: read
 * the rows, ask for the destination, then print, preview or stop. The fixture replaces the printer
 * factory and the preview of the session with recorders, and scripts the answer to the question
 * before each run. What the banner and the status bar show is sampled from inside the run, by the
 * report's row source and by the hook on the question, because both are back to idle when the call
 * returns. The tests then compare those samples, the recorders, the boxes shown and the text of
 * the resulting PDF.
 */
#include "app/ImpresionReporte.h"
#include "app/Botones.h"
#include "app/FrmVerReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Sesion.h"
#include "platform/ErrorReporte.h"
#include "platform/reportes/Catalogo.h"
#include "support/BaseDePrueba.h"
#include "support/LecturaDeArchivos.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Scripted prompts that also let the test look at the screen when a question is asked.
class PromptsQueObservan : public ScriptedPrompts {
public:
    // Runs just before the scripted answer is given, while ImprimeReporte is still waiting for it.
    // Left empty, the class behaves as plain ScriptedPrompts.
    std::function<void()> alPreguntar;
    Respuesta pregunta(
        const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision) override
    {
        if (alPreguntar)
            alPreguntar();
        return ScriptedPrompts::pregunta(texto, titulo, icono, botones, porOmision);
    }
};

// What the banner and the status bar showed at one moment.
struct Estado {
    bool banner = false;
    QString leyenda;
    QString pista;
};

// Public members: the tables of cases below drive the fixture from their own functions.
class Corrida : public ::testing::Test {
public:
    void SetUp() override
    {
        // The rows go in through this connection now because the session takes ownership of it a
        // few lines below.
        auto c = m_base.conectaConEsquema();
        // Only the first entry spells out std::pair: the list's element type is deduced from it,
        // and the bare braces convert to that type.
        for (const auto &[clave, nombre] : {std::pair{"001", "DIRECTOR GENERAL"}, {"002", "JEFA DE DEPARTAMENTO"},
                 {"003", "SUBDIRECTOR DE PLANEACIÓN"}})
            c->ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"),
                {QString::fromUtf8(clave), QString::fromUtf8(nombre)});
        auto p = std::make_unique<PromptsQueObservan>();
        // The session becomes the owner of the prompts, so the raw pointer is taken before the
        // move and is good only while m_s lives.
        m_p = p.get();
        m_s = std::make_unique<Sesion>(std::move(c), std::move(p));
        m_s->Saludo = QStringLiteral("Lic. Pérez\r\r");
        m_s->NombreEntidad = QStringLiteral("SECRETARÍA DE EDUCACIÓN");
        m_s->FrmInicial = &m_principal;
        m_s->BarraEstado = m_principal.statusBar();
        m_principal.show();
        m_forma = new QDialog(&m_principal);
        m_banner = new MensajeTemporal(m_forma);
        m_boton = new Botones::CmdImprimir(m_forma);
        m_forma->show();

        m_pdf = m_carpeta.filePath(QStringLiteral("impreso.pdf"));
        // Stands in for the office's printer with one that writes a PDF. It reads m_pdf when it is
        // called, not when it is set up here, so a case can still redirect the output before its
        // run.
        m_s->impresoraDeReportes = [this] {
            ++m_impresoras;
            auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
            impresora->setOutputFormat(QPrinter::PdfFormat);
            impresora->setOutputFileName(m_pdf);
            return impresora;
        };
        // Records the preview instead of opening a window, which would wait for somebody to close
        // it. The report already has its rows here, so their number can be noted.
        m_s->vistaPreviaDeReportes = [this](Reportes::Reporte &r, QWidget *padre) {
            m_vistas << r.diseno().nombre;
            m_padreVista = padre;
            m_filasVistas = int(r.filas().size());
        };
        m_p->alPreguntar = [this] { m_alPreguntar = estado(); };
    }

    Estado estado() const { return {m_banner->isVisible(), m_banner->leyenda(), m_s->BarraEstado->currentMessage()}; }

    // The job-titles listing, noting what the screen showed while its rows were read.
    Reportes::Diseno observado()
    {
        // Gives the layout a row source that runs the layout's own query and samples the screen
        // first. The query text is copied into the lambda, which also keeps this fixture's
        // pointer, so the design must not outlive the fixture.
        Reportes::Diseno d = Reportes::diseno(QStringLiteral("CatCargos"));
        d.fuente = [this, sql = d.consulta](Conexion &c, const QVariantList &) {
            m_alLeer = estado();
            Reportes::Filas f;
            // next() both advances and tests. A fresh query stands before its first record, so the
            // loop needs no increment and skips no row; with no rows the result is empty.
            for (QSqlQuery q = c.consulta(sql); q.next();)
                f.push_back(q.record());
            return f;
        };
        return d;
    }

    OpcionesImpresion opciones() const
    {
        OpcionesImpresion o;
        o.botonImprimir = m_boton;
        return o;
    }

    void revisaEsperaTerminada()
    {
        EXPECT_FALSE(m_banner->isVisible());
        EXPECT_TRUE(m_s->BarraEstado->currentMessage().isEmpty());
    }

    BaseDePrueba m_base{Motor::Sqlite};
    QTemporaryDir m_carpeta;
    // Declared before m_s, so it is destroyed after it: the session's pointers to this window and
    // its status bar stay valid for the session's whole life. It also owns m_forma as its Qt
    // child.
    QMainWindow m_principal;
    QDialog *m_forma = nullptr;
    MensajeTemporal *m_banner = nullptr;
    Botones::CmdImprimir *m_boton = nullptr;
    PromptsQueObservan *m_p = nullptr;
    std::unique_ptr<Sesion> m_s;
    QString m_pdf;
    int m_impresoras = 0;
    QStringList m_vistas;
    QWidget *m_padreVista = nullptr;
    // -1 means that no preview has run, which 0 would confuse with a preview of an empty report.
    int m_filasVistas = -1;
    Estado m_alLeer;
    Estado m_alPreguntar;
};

// One answer to the question and what must follow from it. botonHabilitado is the state expected
// of the print button after the run.
struct CasoDestino {
    Prompts::Respuesta respuesta;
    const char *destino;
    int impresiones;
    int vistas;
    bool botonHabilitado;
};

// The three answers: each does its own thing and nothing else, with the banner up while the rows are read and
// down, with the hint cleared, before the question.
TEST_F(Corrida, LasTresRespuestasDelDestino)
{
    const std::vector<CasoDestino> casos = {
        {Prompts::Respuesta::Si, "Impresora", 1, 0, false},
        {Prompts::Respuesta::No, "Pantalla", 0, 1, false},
        {Prompts::Respuesta::Cancelar, "Cancelar", 0, 0, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.destino);
        m_impresoras = 0;
        m_vistas.clear();
        m_p->limpia();
        // Starts the button in the opposite state, so the final check proves that the run changed
        // it: with Si it goes from enabled to disabled, with Cancelar from disabled to enabled.
        m_boton->Enabled(!caso.botonHabilitado);
        // The Si case leaves a PDF behind; without this the later cases would find it and seem to
        // have printed.
        QFile::remove(m_pdf);
        // Queued beforehand because the question is asked and answered inside the call.
        m_p->responde(caso.respuesta);
        OpcionesImpresion opciones;
        opciones.botonImprimir = m_boton;

        EXPECT_EQ(ImprimeReporte(*m_s, m_banner, observado(), {}, opciones), QString::fromLatin1(caso.destino));

        EXPECT_TRUE(m_alLeer.banner);
        EXPECT_EQ(m_alLeer.leyenda, QStringLiteral("Generando reporte...."));
        EXPECT_EQ(m_alLeer.pista,
            QStringLiteral("El tiempo de respuesta depende de la capacidad de su pc, del tráfico en la red y de los"
                           " criterios seleccionados. ;)"));
        EXPECT_FALSE(m_alPreguntar.banner);
        EXPECT_TRUE(m_alPreguntar.pista.isEmpty());
        revisaEsperaTerminada();
        ASSERT_EQ(m_p->mostrados().size(), 1u); // the question only: no print dialog, no message
        EXPECT_EQ(m_p->ultimo().texto, m_s->Saludo + Mensajes::TextoDestino);
        EXPECT_EQ(m_p->ultimo().titulo, QStringLiteral("Ombrix"));
        EXPECT_EQ(m_impresoras, caso.impresiones);
        EXPECT_EQ(QFile::exists(m_pdf), caso.impresiones > 0);
        if (caso.impresiones > 0) {
            // The pages are joined into one text so that the search does not depend on which page
            // a line falls on.
            const QString impreso = paginasDePdf(m_pdf).join(QLatin1Char('\f'));
            EXPECT_TRUE(impreso.contains(QStringLiteral("Catálogo de Cargos")));
            EXPECT_TRUE(impreso.contains(QStringLiteral("SUBDIRECTOR DE PLANEACIÓN")));
        }
        EXPECT_EQ(m_vistas.size(), caso.vistas);
        if (caso.vistas > 0) {
            // The test passes no parent for the preview: it has to be the dialog that holds the
            // banner, not the main window.
            EXPECT_EQ(m_padreVista, m_forma);
            EXPECT_EQ(m_filasVistas, 3);
        }
        EXPECT_EQ(m_boton->Enabled(), caso.botonHabilitado);
    }
}

// Two runs in a row by the report's name work alike; each reads the rows anew.
TEST_F(Corrida, DosImpresionesSeguidasPorNombre)
{
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // The row added between the runs must appear in the second PDF and not in the first, which
        // shows that no rows are kept from one run to the next.
        if (vez == 2)
            m_s->conexion().ejecuta(
                QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('004', 'ASESORA TÉCNICA')"));
        m_p->responde(Prompts::Respuesta::Si);
        EXPECT_EQ(ImprimeReporte(*m_s, m_banner, QStringLiteral("CatCargos")), Mensajes::Impresora);
        const QString impreso = paginasDePdf(m_pdf).join(QLatin1Char('\f'));
        EXPECT_TRUE(impreso.contains(QStringLiteral("DIRECTOR GENERAL")));
        EXPECT_EQ(impreso.contains(QStringLiteral("ASESORA TÉCNICA")), vez == 2);
        EXPECT_TRUE(impreso.contains(QStringLiteral("Página 1 de 1")));
    }
    EXPECT_EQ(m_impresoras, 2);
    EXPECT_TRUE(m_p->sinRespuestasPendientes());
}

// One way for a run to fail. preguntaDestino tells whether the failure comes after the question,
// and so whether one box or two are expected.
struct CasoFalla {
    const char *falla;
    std::function<QString(Corrida &)> corre; // runs the report, returns its answer
    bool preguntaDestino;
    const char *cola; // what follows the two line breaks
};

// Every failure ends in the report failure box with the error's number and text, the banner hidden and the
// hint cleared; a failure before the question never asks it; the print button is left as it was.
TEST_F(Corrida, CadaFallaMuestraElMensajeYNoTerminaElPrograma)
{
    // Wraps a design as a case's runner. The design is captured by value, so the runner has its
    // own copy.
    const auto conDiseno = [](Reportes::Diseno d) {
        return [d](Corrida &t) { return ImprimeReporte(*t.m_s, t.m_banner, d, {}, t.opciones()); };
    };
    Reportes::Diseno consultaMala = Reportes::diseno(QStringLiteral("CatCargos"));
    consultaMala.consulta = QStringLiteral("SELECT CveCargo FROM TablaQueNoExiste");
    // The last two cases change the fixture, m_pdf in one and the preview in the other, and
    // nothing restores them between cases. A case added after them would inherit those changes.
    const std::vector<CasoFalla> casos = {
        {"missing layout",
            [](Corrida &t) { return ImprimeReporte(*t.m_s, t.m_banner, QStringLiteral("NoExiste"), {}, t.opciones()); },
            false, "50101 No existe el reporte NoExiste en el programa."},
        {"parameter the layout lacks",
            [](Corrida &t) {
                // One value against a layout with no parameters, hence the 0 and the 1 in the
                // expected text.
                return ImprimeReporte(*t.m_s, t.m_banner, QStringLiteral("CatCargos"), {1}, t.opciones());
            },
            false, "50102 El reporte CatCargos tiene 0 parámetros y recibió 1 valores."},
        {"failing query", conDiseno(consultaMala), false, "no such table"},
        {"printer error",
            [](Corrida &t) {
                // The folder does not exist, so the printer cannot open its output file. The
                // question has been answered by then, which is why this case expects two boxes.
                t.m_pdf = t.m_carpeta.filePath(QStringLiteral("no/existe/impreso.pdf"));
                t.m_p->responde(Prompts::Respuesta::Si);
                return ImprimeReporte(*t.m_s, t.m_banner, QStringLiteral("CatCargos"), {}, t.opciones());
            },
            true, "50103 "},
        {"preview error",
            [](Corrida &t) {
                t.m_s->vistaPreviaDeReportes = [](Reportes::Reporte &, QWidget *) {
                    throw ErrorReporte(NumeroErrorReporte::Impresora, QStringLiteral("El visor no respondió."));
                };
                t.m_p->responde(Prompts::Respuesta::No);
                return ImprimeReporte(*t.m_s, t.m_banner, QStringLiteral("CatCargos"), {}, t.opciones());
            },
            true, "50103 El visor no respondió."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.falla);
        m_p->limpia();
        m_boton->Enabled(true);
        // A failed run answers with an empty string, which keeps it apart from a cancelled one,
        // whose answer is "Cancelar".
        EXPECT_TRUE(caso.corre(*this).isEmpty());
        revisaEsperaTerminada();
        EXPECT_TRUE(m_boton->Enabled());
        // Two boxes are the question and then the failure message; one is the message alone.
        ASSERT_EQ(m_p->mostrados().size(), caso.preguntaDestino ? 2u : 1u);
        EXPECT_EQ(m_p->mostrados().front().tipo == ScriptedPrompts::Mostrado::Tipo::Pregunta, caso.preguntaDestino);
        const auto &mensaje = m_p->ultimo();
        EXPECT_EQ(mensaje.tipo, ScriptedPrompts::Mostrado::Tipo::Mensaje);
        EXPECT_EQ(mensaje.icono, Prompts::Icono::Critico);
        EXPECT_EQ(mensaje.titulo, QStringLiteral("VELTA"));
        const QString inicio = QStringLiteral("No es posible imprimir el reporte. Por favor anota el error y"
                                              " verificalo con el personal de informática antes de intentarlo"
                                              " nuevamente.\r\r");
        // The case's text is looked for only past this fixed opening, and as a part of the rest,
        // since the database's or the printer's wording may surround it.
        EXPECT_TRUE(mensaje.texto.startsWith(inicio)) << mensaje.texto.toStdString();
        EXPECT_TRUE(mensaje.texto.mid(inicio.size()).contains(QString::fromUtf8(caso.cola)))
            << mensaje.texto.toStdString();
    }
    // Holds after the preview case too, because that case put its own throwing function in place
    // of the recorder.
    EXPECT_TRUE(m_vistas.isEmpty());
}

// The screens that show the failure in a plain box get it without an icon, titled with the program's name.
TEST_F(Corrida, FallaSinIcono)
{
    OpcionesImpresion opciones;
    // The missing layout fails before the question, so no answer is queued for this run.
    opciones.fallaSinIcono = true;
    EXPECT_TRUE(ImprimeReporte(*m_s, m_banner, QStringLiteral("NoExiste"), {}, opciones).isEmpty());
    ASSERT_EQ(m_p->mostrados().size(), 1u);
    EXPECT_EQ(m_p->ultimo().icono, Prompts::Icono::Ninguno);
    EXPECT_EQ(m_p->ultimo().titulo, QStringLiteral("VELTA"));
}

// "Pantalla" without a test preview opens FrmVerReporte maximised and modal over the screen; Esc closes it and
// the run ends.
TEST_F(Corrida, PantallaAbreLaVistaPreviaModal)
{
    // With no replacement set, the run falls back to the real viewer.
    m_s->vistaPreviaDeReportes = nullptr;
    bool vista = false;
    // Looked at once the preview's own event loop runs, which is after the question.
    m_p->alPreguntar = [&] {
        QTimer::singleShot(0, [&] {
            auto *forma = qobject_cast<FrmVerReporte *>(QApplication::activeModalWidget());
            // A failed ASSERT_NE leaves only this lambda, not the test. That is why vista is set
            // after it: the test body checks it to know that the viewer was really found.
            ASSERT_NE(forma, nullptr);
            vista = true;
            EXPECT_TRUE(forma->isModal());
            EXPECT_TRUE(forma->windowState() & Qt::WindowMaximized);
            EXPECT_EQ(forma->windowTitle(), QStringLiteral("Vista previa del reporte"));
            EXPECT_EQ(forma->parentWidget(), m_forma);
            // Without this key the modal preview would stay open and ImprimeReporte would not
            // return.
            QTest::keyClick(forma, Qt::Key_Escape);
        });
    };
    m_p->responde(Prompts::Respuesta::No);
    EXPECT_EQ(ImprimeReporte(*m_s, m_banner, QStringLiteral("CatCargos")), Mensajes::Pantalla);
    EXPECT_TRUE(vista);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(m_p->mostrados().size(), 1u);
}

} // namespace
