/*
 * Drives the older follow-up screens as a user would and reads back what they stored. SetUp builds
 * a session on the backend under test; turnado stores a matter, abre shows one of the two forms,
 * carga looks the matter up, clic presses a button and fila returns the row as it now stands.
 * These helpers share the session and the open form, so abre must come before anything that looks
 * for a widget, and answers are queued in prompts() before the press that asks for them.
 */
#pragma once

#include "app/Botones.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Fechas.h"
#include "followup/FrmSeguimientoAsunto.h"
#include "legacy/FrmSeguimiento.h"
#include "legacy/FrmSeguimientoConsulta.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

inline QString texto(const QSqlRecord &r, const char *campo)
{
    // A column the record lacks gives an invalid QVariant and so an empty string, just as an empty
    // text does.
    return r.value(QLatin1String(campo)).toString();
}
inline QDateTime fecha(const QSqlRecord &r, const char *campo)
{
    return Fechas::desdeBD(r.value(QLatin1String(campo)));
}

// The older follow-up screens over a fresh database of either backend, user "prueba" of area "001", each screen
// in its own mode.
class PantallaLegado : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so a skipped test leaves t null; a fixture that extends
        // this SetUp has to check t before it calls c().
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        t = std::make_unique<SesionDePrueba>(GetParam());
        c().ejecuta(QStringLiteral(
            "INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('TRAMITAREA', 'POR CORREGIR')"));
    }

    Sesion &sesion() { return t->sesion(); }
    Conexion &c() { return t->c(); }
    ScriptedPrompts &prompts() { return t->prompts(); }

    // A matter of area "001" routed to area "001", its follow-up as the capture leaves it and the columns given.
    void turnado(const QString &folio, const QVariantMap &columnas = {})
    {
        const QDateTime nula = Fechas::FechaNula();
        QVariantMap v{{QStringLiteral("Antecedentes"), QString()},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("  ")},
            {QStringLiteral("ComenAceptaRechazaTurno"), QString()}, {QStringLiteral("ReferDoctoRespuesta"), QString()},
            {QStringLiteral("ResumenRespuesta"), QString()}, {QStringLiteral("TipoDeRespuesta"), QString()},
            {QStringLiteral("ComenActEdoAsunto"), QString()}, {QStringLiteral("FechaAceptaRechazaTurno"), nula},
            {QStringLiteral("FechaRespuesta"), nula}, {QStringLiteral("FechaActEdoAsunto"), nula},
            {QStringLiteral("FechaEntregaFisica"), nula}, {QStringLiteral("InstrucComenSec"), QString()},
            {QStringLiteral("ReferDoctoSecretaria"), QString()}, {QStringLiteral("FechaActEdoAsuntoSec"), nula},
            {QStringLiteral("MensajeSegui"), QStringLiteral("MSG ") + folio},
            {QStringLiteral("TipoOperacion"), QStringLiteral("AT")}};
        // insert replaces a key already present, so the caller's columns win: a FechaRespuesta of
        // 2026-02-01 takes the place of the null date above.
        for (auto i = columnas.cbegin(); i != columnas.cend(); ++i)
            v.insert(i.key(), i.value());
        insertaAsuntoTurnado(c(), folio, QStringLiteral("2026"), QStringLiteral("001"), {}, v);
    }

    // The new form is built before the assignment destroys the previous one. Pointers taken from
    // hijo() before a second abre() are dangling after it.
    void abre(bool consulta = false)
    {
        if (consulta)
            forma = std::make_unique<FrmSeguimientoConsulta>(sesion());
        else
            forma = std::make_unique<FrmSeguimiento>(sesion());
        forma->show();
        QApplication::setActiveWindow(forma.get());
    }

    template <typename T> T *hijo(const char *nombre)
    {
        T *w = forma->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QTabWidget *pestanias() { return hijo<QTabWidget>("SSTSeguimiento"); }
    bool pestaniaVisible(int i) { return pestanias()->isTabVisible(i); }

    void carga(const QString &folio)
    {
        auto *cambiar = hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro");
        // Pressed only when a user could press it: the editing form opens with this button
        // disabled, so its first lookup goes straight to the panel.
        if (cambiar->isVisible() && cambiar->Enabled())
            QTest::mouseClick(cambiar->boton(), Qt::LeftButton);
        consultaEnPanel(
            hijo<::DatosCapturaInicial>("DatosCapturaInicial"), QStringLiteral("001"), folio, QStringLiteral("2026"));
        if (pestaniaVisible(FrmSeguimientoLegado::SeguimientoArea))
            eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoArea);
    }

    // Clicks the button (an option too), failing the test when the user could not.
    void clic(const char *nombre) { pulsa(hijo<QAbstractButton>(nombre)); }

    QSqlRecord fila(const QString &folio)
    {
        const auto r = c().primerRegistro(
            QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = '2026' AND CveAreaEnt = '001'"),
            {folio});
        // A missing row fails the test without ending it; the empty record returned makes later
        // column reads come out empty.
        EXPECT_TRUE(r.has_value()) << folio.toStdString();
        return r.value_or(QSqlRecord());
    }

    // Declared before forma so that it is destroyed after it: the form is built on this session.
    std::unique_ptr<SesionDePrueba> t;
    std::unique_ptr<FrmSeguimientoLegado> forma;
};
