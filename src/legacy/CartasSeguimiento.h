#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class PlantillaWord;

// The six letters of the older follow-up screen: each fills a template with the matter shown, its agreement
// and the entity's names, and leaves the new document for the user to finish in the word processor.
enum class CartaSeguimiento {
    AsuntosDelSecretario,
    TurnoConCaracter,
    TurnoConInstruccion,
    AcuseDeRecibo,
    Acuerdo,
    Interesado
};

struct DefinicionCarta {
    CartaSeguimiento carta;
    const char *boton; // the button's object name
    const char *titulo; // the button's caption
    const char *plantilla; // the template's file name
};
const DefinicionCarta &Definicion(CartaSeguimiento carta);

// What a letter reads from the screen: the matter's captured data, its agreement and the user's context.
struct DatosCarta {
    // The matter.
    QString Folio;
    QString Anio;
    QString ReferenciaAsunto;
    QString NombreSuscriptor;
    QString CargoSuscriptor;
    QString DependenciaSuscriptor;
    QString GeneroSuscriptor;
    QString MunicipioSuscriptor;
    QString LocalidadSuscriptor;
    QString NombreInteresado;
    QString MunicipioInteresado;
    QString LocalidadInteresado;
    QString TipoDocto;
    QString GeneroDocto;
    QString FechaEmision;
    QString FechaRecepcion;
    QDate DiaDeRecepcion;
    QDateTime FechaEnvioALaUAS;
    QString CategoriaAsunto;
    QString TipoAsunto;
    QString OrigenDocto;
    QString ResumenAsunto;
    // Its agreement.
    QString NombreFuncionario;
    QString DescripCargo;
    QString NombreDependencia;
    QString Domicilio;
    QString Telefono;
    QString CveInstruccionAsunto;
    QString InstruccionAsunto;
    QString PrioridadAsunto;
    QString FechaDeAcuerdo;
    QString Indicacion;
    // The user's context.
    QString Iniciales;
    QString NombreTitularEnt;
    QString NombreSecretarioTit;
};

// Fills the letter's fields, writes the summary pieces and removes the pieces left empty and the spare fields.
// hoy is the letter's date. Throws ErrorPlantilla when the template lacks a field.
void LlenaCarta(PlantillaWord &documento, CartaSeguimiento carta, const DatosCarta &d, const QDate &hoy);

// Piece i (1 to 6) of a long text for a letter: its 250 characters from 250 x (i - 1), blanks trimmed at both
// ends, each line break (CR LF, or a lone LF) made one blank.
QString PiezaDeCarta(const QString &texto, int i);
// The month's name in lower case, 1 to 12; empty for any other number.
QString NombreMes(int mes);
