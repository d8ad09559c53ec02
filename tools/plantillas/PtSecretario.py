#!/usr/bin/env python3
"""Writes resources/plantillas/PtSecretario.docx: the letter of matters for agreement with the Secretary.

The letter's date (PtDia, PtMes, PtAnio) and fifteen numbered lines, each with the fields PtFolio<n>,
PtFechaE<n>, PtRemite<n>, PtTipoDocto<n>, PtCargo<n> and the six summary pieces Ptasuntoa<n> .. Ptasuntof<n>,
as text form fields. Run it again after changing the layout and commit the .docx.
"""
import os
import sys

from docx import campo, documento as paquete_documento, escribe, parrafo, texto

LINEAS = 15


def celda(ancho, contenido, negrita=False):
    """A table cell: a caption, or paragraphs already written (starting with "<w:p>")."""
    if not contenido.startswith("<w:p>"):
        contenido = parrafo(texto(contenido, negrita, 8))
    return f'<w:tc><w:tcPr><w:tcW w:w="{ancho}" w:type="dxa"/></w:tcPr>{contenido}</w:tc>'


# Twips. The table fills the landscape page between its margins (15840 - 2 x 1000) and keeps these widths
# (fixed layout), so that no word processor squeezes it. The number, the folio with the agenda's mark
# ("00018/2026 *") and the date ("28/12/2026") each fit on one line in the widest of the usual fonts (DejaVu Sans,
# which a word processor takes for a document that names no font, at 8 points: about 1100 twips for the folio and
# 930 for the date, plus the cell's margins of 2 x 108); so do the document types of the catalog
# ("TARJETA INFORMATIVA") and the captions; the free texts share the rest.
ANCHO_UTIL = 13840
COLUMNAS = [("No.", 550), ("Folio", 1450), ("Fecha", 1200), ("Remitente", 1900), ("Tipo de documento", 2300),
            ("Cargo", 1800), ("Asunto", 3040), ("Acuerdo", 1600)]
assert sum(a for _, a in COLUMNAS) == ANCHO_UTIL


def tabla():
    bordes = "".join(f'<w:{b} w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
                     for b in ("top", "left", "bottom", "right", "insideH", "insideV"))
    filas = ['<w:tr><w:trPr><w:tblHeader/></w:trPr>'
             + "".join(celda(a, t, True) for t, a in COLUMNAS) + "</w:tr>"]
    for n in range(1, LINEAS + 1):
        anchos = [a for _, a in COLUMNAS]
        asunto = parrafo("".join(campo(f"Ptasunto{p}{n}", 8) for p in "abcdef"))
        filas.append(
            "<w:tr>"
            + celda(anchos[0], str(n))
            + celda(anchos[1], parrafo(campo(f"PtFolio{n}", 8)))
            + celda(anchos[2], parrafo(campo(f"PtFechaE{n}", 8)))
            + celda(anchos[3], parrafo(campo(f"PtRemite{n}", 8)))
            + celda(anchos[4], parrafo(campo(f"PtTipoDocto{n}", 8)))
            + celda(anchos[5], parrafo(campo(f"PtCargo{n}", 8)))
            + celda(anchos[6], asunto)
            + celda(anchos[7], parrafo(""))
            + "</w:tr>")
    return (f'<w:tbl><w:tblPr><w:tblW w:w="{ANCHO_UTIL}" w:type="dxa"/><w:tblBorders>{bordes}</w:tblBorders>'
            '<w:tblLayout w:type="fixed"/></w:tblPr>'
            "<w:tblGrid>" + "".join(f'<w:gridCol w:w="{a}"/>' for _, a in COLUMNAS) + "</w:tblGrid>"
            + "".join(filas) + "</w:tbl>")


def documento():
    cuerpo = (
        parrafo(texto("CORRESPONDENCIA PARA ACUERDO CON EL C. SECRETARIO", True, 14), "center")
        + parrafo(texto("A ", puntos=11) + campo("PtDia", 11) + texto(" de ", puntos=11) + campo("PtMes", 11)
                  + texto(" de ", puntos=11) + campo("PtAnio", 11), "right")
        + tabla()
        + parrafo("")
    )
    return paquete_documento(cuerpo, '<w:sectPr><w:pgSz w:w="15840" w:h="12240" w:orient="landscape"/>'
                             '<w:pgMar w:top="1000" w:right="1000" w:bottom="1000" w:left="1000" w:header="500"'
                             ' w:footer="500" w:gutter="0"/></w:sectPr>')


def main():
    destino = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "plantillas", "PtSecretario.docx")
    escribe(destino, documento())


if __name__ == "__main__":
    main()
