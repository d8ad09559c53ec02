#pragma once

// What the tests of the capture screens share: the database they open on, finding and driving their
// controls, and the texts they show.

#include "app/Sesion.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Exito = QStringLiteral("Los datos se almacenaron correctamente. <<ULTIMO FOLIO ALMACENADO: %1>>");
const QString Pregunta = QStringLiteral("Prueba\r\r¿Esta seguro que desea almacenar los datos del asunto?");
const QString PreguntaVacio = QStringLiteral(
    "Prueba\r\rSi decide continuar, se guardará el siguiente folio sin datos y quedará reservado para modificarlo"
    " posteriormente.\r\r¿Desea continuar?");
const QString PreguntaLimpiar = QStringLiteral(
    "Prueba\r\rSe limpiaran los controles para capturar un nuevo registro.\r\r¿Esta seguro de continuar?");
const QString Falla = QStringLiteral(
    "La operación de almacenar no se realizó. Inténtelo nuevamente y si el error persiste, reportelo para"
    " asesorarle.\r\r");

QString anioActual()
{
    return QString::number(QDate::currentDate().year());
}

// A capture screen on a fresh database of area "001": two frequent officials (ANA PÉREZ, JOSÉ ÁLVAREZ)
// followed by two external subscribers (ANA PÉREZ again, LUIS GÓMEZ), so the list's entries 0 and 1 are
// officials and 2 and 3 external; one more category, document type and origin; a work centre; a second state.
class PruebaDeCaptura : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = creaSesion();
        ASSERT_NE(s, nullptr);
        Conexion &c = s->c();
        if (!c.existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {anioActual()}))
            c.ejecuta(
                QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES (?, ?)"), {anioActual(), anioActual()});
        const QStringList filas = {
            QStringLiteral("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('01', 'PETICIONES')"),
            QStringLiteral("INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '01', "
                           "'PLAZAS')"),
            QStringLiteral(
                "INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('01', 'CIRCULAR', 'la')"),
            QStringLiteral("INSERT INTO OrigenDocto (CveOrigenDocto, Descripcion) VALUES ('01', 'ESCUELA')"),
            QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('002', 'SUBDIRECTOR')"),
            QStringLiteral(
                "INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('002', 'UNIVERSIDAD DEL ESTADO')"),
            QStringLiteral("INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, "
                           "CveGenero, Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'JOSÉ ÁLVAREZ', "
                           "'001', '002', '002', 'H', '', "
                           "'SI', '087', '0001')"),
            QStringLiteral("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES ('001', '001')"),
            QStringLiteral("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES ('001', '002')"),
            QStringLiteral(
                "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
                "Genero, CveMunicipio, CveLocalidad) VALUES ('001', '001', 'ANA PÉREZ', 'MAESTRA', "
                "'ESCUELA 5', 'SI', 'M', '087', '0001')"),
            QStringLiteral(
                "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
                "Genero, CveMunicipio, CveLocalidad) VALUES ('002', '001', 'LUIS GÓMEZ', 'PADRE DE FAMILIA',"
                " 'PARTICULAR', 'SI', 'H', '087', '0001')"),
            QStringLiteral(
                "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
                "Genero, CveMunicipio, CveLocalidad) VALUES ('001', '002', 'ZOILA RÍOS', 'OTRA ÁREA', 'X', "
                "'SI', 'M', '087', '0001')"),
            QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                           "VALUES ('25DPR0001A', '087', '0001', 'ESCUELA PRIMARIA BENITO JUÁREZ', "
                           "'CENTRO', '01', '015')"),
            QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('JA', 'JALMEDA')"),
        };
        for (const QString &f : filas)
            c.ejecuta(f);
        abre();
    }

    // The screen under test, built afresh.
    virtual std::unique_ptr<QDialog> crea(Sesion &sesion) = 0;
    // The session it opens on: a fresh database of the test's backend.
    virtual std::unique_ptr<SesionDePrueba> creaSesion() { return std::make_unique<SesionDePrueba>(GetParam()); }

    void abre()
    {
        forma = crea(s->sesion());
        forma->show();
        forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
    }

    ScriptedPrompts &prompts() { return s->prompts(); }

    template <typename T = QWidget> T *hijo(const char *nombre) const
    {
        T *w = forma->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    // The combo inside a key/description combo, found by the control's name.
    QComboBox *combo(const char *control) const
    {
        return hijo(control)->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
    }
    // The same inside a composite of two lists (category and type, municipality and locality).
    QComboBox *combo(const char *compuesto, const char *control) const
    {
        QWidget *c = hijo(compuesto)->findChild<QWidget *>(QLatin1String(control));
        EXPECT_NE(c, nullptr) << control;
        return c ? c->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip")) : nullptr;
    }
    // A matter's category and type, then its document type and origin, picked from their lists.
    void eligeTipoYOrigen()
    {
        eligeClave(combo("CmbCatTipoAsuntos", "CmbCategoriaAsuntos"), QStringLiteral("01"));
        eligeClave(combo("CmbCatTipoAsuntos", "CmbTipoAsuntos"), QStringLiteral("01"));
        eligeClave(combo("CmbTipoDocto"), QStringLiteral("01"));
        eligeClave(combo("CmbOrigenDocto"), QStringLiteral("01"));
    }
    // The municipality and the locality of a place, picked from their lists.
    void eligeLugar(const char *compuesto, const QString &municipio, const QString &localidad)
    {
        eligeClave(combo(compuesto, "CmbMunicipios"), municipio);
        eligeClave(combo(compuesto, "CmbLocalidades"), localidad);
    }
    QComboBox *suscriptor() const { return hijo<QComboBox>("CmbSuscriptoresFrec"); }
    // Clicks into the subscriber's name and leaves it with Tab, its text untouched.
    void pasaPorElSuscriptor()
    {
        QTest::mouseClick(suscriptor()->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                QWidget *w = QApplication::focusWidget();
                return w && (w == suscriptor() || suscriptor()->isAncestorOf(w));
            },
            EsperaHolgadaMs));
        tecla(Qt::Key_Tab);
    }
    QString cargo() const { return hijo<QComboBox>("CmbCargoSuscriptor")->currentText(); }
    QString dependencia() const { return hijo<QComboBox>("CmbDependenciaSuscriptor")->currentText(); }
    // "H", "M", or empty when neither option is set.
    QString genero() const
    {
        if (hijo<QRadioButton>("OptGenero0")->isChecked())
            return QStringLiteral("H");
        return hijo<QRadioButton>("OptGenero1")->isChecked() ? QStringLiteral("M") : QString();
    }
    QString folio() const { return hijo<QLineEdit>("MskFolio")->displayText(); }
    QString mensaje() const { return hijo<QLabel>("LblMensajeAUsuario")->text(); }
    QTextEdit *resumen() const { return hijo<QTextEdit>("RTBAsunto"); }

    // The focused control as the screen names it: its name, inside the names of the controls it belongs to.
    static QString foco()
    {
        QStringList nombres;
        for (QWidget *w = QApplication::focusWidget(); w && !w->isWindow(); w = w->parentWidget()) {
            const QString n = w->objectName();
            if (n.isEmpty() || n == QLatin1String("CmbClaveDescrip") || n.startsWith(QLatin1String("Fra"))
                || n.startsWith(QLatin1String("qt_")) || (!nombres.isEmpty() && nombres.front() == n))
                continue;
            nombres.prepend(n);
        }
        return nombres.join(QLatin1Char('.'));
    }

    bool enfoca(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        const bool enfocado = QTest::qWaitFor(
            [&] { return w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus()); }, EsperaHolgadaMs);
        // What the control does on entering (selecting its text) runs after the focus event.
        QCoreApplication::processEvents();
        return enfocado;
    }

    // Keys go to the focused control, as from the keyboard.
    static QWidget *destino()
    {
        QWidget *w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr) << "no control has the focus";
        return w;
    }
    static void tecla(Qt::Key t, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (QWidget *w = destino())
            QTest::keyClick(w, t, m);
    }
    static void escribe(const QString &texto)
    {
        if (QWidget *w = destino())
            teclea(w, texto);
    }

    void clic(const char *boton) { QTest::mouseClick(hijo<QToolButton>(boton), Qt::LeftButton); }
    void guarda(Prompts::Respuesta r = Prompts::Respuesta::Si)
    {
        prompts().responde(r);
        clic("CmdGuardar");
    }

    QStringList foliosGuardados()
    {
        QStringList r;
        QSqlQuery q = s->c().consulta(QStringLiteral("SELECT Folio FROM DetalleDelAsunto ORDER BY Folio"));
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    QSqlRecord asunto(const QString &folio)
    {
        const auto r = s->c().primerRegistro(
            QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = '001'"),
            {folio, anioActual()});
        EXPECT_TRUE(r.has_value()) << folio.toStdString();
        return r.value_or(QSqlRecord());
    }

    std::unique_ptr<SesionDePrueba> s;
    std::unique_ptr<QDialog> forma;
};

} // namespace
