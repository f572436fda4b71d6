#!/usr/bin/env python3
"""Writes the seven report templates (VorzZQMrep_<code>T.fr3) and the chart's
template (VorzZQMchart.fr3) into data/. The layout is the same in every
language; only the texts and the format of the printing date differ.

Run from data/:
    python3 src/make_report_templates.py
"""
import os
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

TEXTS = {
    "en": dict(title="Measurement results", supplier="Supplier: ", species="Grain: ",
               time="Date of measurement", moisture="Moisture", temperature="Temperature",
               density="Test weight", density_unit=" kg/hl ", printed="Printed: ",
               page="Page [Page#] of [TotalPages#]", date="dd/mm/yyyy"),
    "pl": dict(title="Wyniki pomiarów", supplier="Kontrahent: ", species="Gatunek: ",
               time="Data pomiaru", moisture="Wilgotność", temperature="Temperatura",
               density="Gęstość", density_unit=" kg/hl ", printed="Data wydruku: ",
               page="Strona [Page#] z [TotalPages#]", date="dd.mm.yyyy"),
    "de": dict(title="Messergebnisse", supplier="Lieferant: ", species="Getreideart: ",
               time="Messzeitpunkt", moisture="Feuchte", temperature="Temperatur",
               density="hl-Gewicht", density_unit=" kg/hl ", printed="Gedruckt am: ",
               page="Seite [Page#] von [TotalPages#]", date="dd.mm.yyyy"),
    "fr": dict(title="Résultats des mesures", supplier="Fournisseur : ", species="Céréale : ",
               time="Date de la mesure", moisture="Humidité", temperature="Température",
               density="Poids spéc.", density_unit=" kg/hl ", printed="Imprimé le : ",
               page="Page [Page#] sur [TotalPages#]", date="dd/mm/yyyy"),
    "es": dict(title="Resultados de medición", supplier="Proveedor: ", species="Cereal: ",
               time="Fecha de medición", moisture="Humedad", temperature="Temperatura",
               density="Peso espec.", density_unit=" kg/hl ", printed="Impreso el: ",
               page="Página [Page#] de [TotalPages#]", date="dd/mm/yyyy"),
    "ru": dict(title="Результаты измерений", supplier="Поставщик: ", species="Культура: ",
               time="Дата измерения", moisture="Влажность", temperature="Температура",
               density="Натура", density_unit=" кг/гл ", printed="Дата печати: ",
               page="Страница [Page#] из [TotalPages#]", date="dd.mm.yyyy"),
    "it": dict(title="Risultati delle misure", supplier="Fornitore: ", species="Cereale: ",
               time="Data della misura", moisture="Umidità", temperature="Temperatura",
               density="Peso specif.", density_unit=" kg/hl ", printed="Stampato il: ",
               page="Pagina [Page#] di [TotalPages#]", date="dd/mm/yyyy"),
}

# The four columns of the header and the result rows: left, width (mm).
COLUMNS = [(1, 62), (63, 34), (97, 34), (131, 34)]


def text(name, left, top, width, height, body, **attrs):
    a = "".join(f" {k}={quoteattr(str(v))}" for k, v in attrs.items())
    return (f'    <text name="{name}" left="{left}" top="{top}" width="{width}" '
            f'height="{height}"{a}>{escape(body)}</text>')


def report(code):
    t = TEXTS[code]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- ZQMM report of the ticked results, {code} -->',
           f'<report version="1" dateFormat="{t["date"]}" timeFormat="hh:nn">',
           '  <page width="210" height="297" left="10" top="10" right="10" bottom="10"/>',
           '  <style name="Tytuł" font="Tahoma" size="20" bold="true"/>',
           '  <style name="Naglowek" font="Tahoma" size="16"/>',
           '  <style name="Detale" font="Tahoma" size="12" frame="all"/>',
           '  <band kind="ReportTitle" name="ReportTitle1" height="16">',
           '    <picture name="Picture1" left="2" top="1" width="63" height="15" '
           'src="VorzZQMlogo.png" smooth="false" keepAspect="true"/>',
           text("Memo1", 71, 3, 112, 9, t["title"], style="Tytuł", align="center",
                valign="center"),
           '  </band>',
           '  <band kind="MasterData" name="MasterData1" height="20" dataset="frxDBObiekty" '
           'printIfDetailEmpty="false">',
           '    <gradient name="Gradient1" left="0" top="0" width="190" height="20" '
           'startColor="#EBEBEB" endColor="#D7D7D7" direction="vertical"/>',
           text("Memo2", 5, 4.65, 183, 7,
                t["supplier"] + '[frxDBObiekty."NAZWA_DEV"], [frxDBObiekty."OPIS"]',
                style="Naglowek", valign="center"),
           text("Memo3", 5, 11.65, 183, 7, t["species"] + '[frxDBObiekty."NAZWAGATUNKU"]',
                style="Naglowek", valign="center"),
           '  </band>',
           '  <band kind="Header" name="Header1" height="6">']
    for i, (key, (left, width)) in enumerate(zip(("time", "moisture", "temperature", "density"),
                                                 COLUMNS)):
        out.append(text(f"Memo{12 + i}", left, 0, width, 6, t[key], style="Detale",
                        align="center", valign="center"))
    out += ['  </band>',
            '  <band kind="DetailData" name="DetailData1" height="6" dataset="frxDBWyniki">',
            text("Memo8", 1, 0, 62, 6, '[frxDBWyniki."DATACZAS"]', style="Detale",
                 align="center", valign="center", format="dd.mm.yyyy    hh:mm",
                 formatKind="datetime"),
            text("Memo7", 63, 0, 34, 6, '[frxDBWyniki."DANE1"] % ', style="Detale",
                 align="center", valign="center", format="#.0", formatKind="number",
                 onBeforePrint="Memo7OnBeforePrint"),
            text("Memo9", 97, 0, 34, 6, '[frxDBWyniki."DANE2"] °C', style="Detale",
                 align="center", valign="center", format="#.0", formatKind="number"),
            text("Memo16", 131, 0, 34, 6, '[frxDBWyniki."DANE5"]' + t["density_unit"],
                 style="Detale", align="center", valign="center", format="#.0",
                 formatKind="number", onBeforePrint="Memo16OnBeforePrint"),
            '  </band>',
            '  <band kind="PageFooter" name="PageFooter1" height="6">',
            text("Memo10", 1, 1, 100, 5, t["printed"] + "[Date], [Time]", font="Arial",
                 size=10, growToFit="true"),
            text("Memo11", 129, 1, 57, 5, t["page"], font="Arial", size=10, align="right"),
            '  </band>',
            '</report>']
    return "\n".join(out) + "\n"


def chart():
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- ZQMM chart printout: the chart window\'s picture on a landscape page -->',
        '<report version="1" dateFormat="dd.mm.yyyy" timeFormat="hh:nn">',
        '  <page width="297" height="210" left="10" top="10" right="10" bottom="10"/>',
        '  <band kind="ReportTitle" name="ReportTitle1" height="190">',
        '    <picture name="Picture1" left="0" top="0" width="41" height="10" '
        'src="VorzZQMlogo.png" smooth="false" keepAspect="true"/>',
        '    <text name="Memo1" left="45" top="1" width="187" height="9" font="Tahoma" '
        'size="18" bold="true" align="center" valign="center">ZQMM</text>',
        '    <text name="Memo2" left="232" top="1" width="45" height="9" font="Arial" '
        'size="10" align="right" valign="center">[Date] [Time]</text>',
        '    <picture name="PictureChart" left="0" top="13" width="277" height="177" '
        'keepAspect="false" frame="all"/>',
        '  </band>',
        '</report>']) + "\n"


if __name__ == "__main__":
    for code in TEXTS:
        with open(os.path.join(DATA, f"VorzZQMrep_{code}T.fr3"), "w", encoding="utf-8") as f:
            f.write(report(code))
    with open(os.path.join(DATA, "VorzZQMchart.fr3"), "w", encoding="utf-8") as f:
        f.write(chart())
