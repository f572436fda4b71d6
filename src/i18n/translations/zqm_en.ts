<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<!-- English is the source language: this file carries only the forms a count
     takes ("1 record read.", "2 records read."), and the plain items they share
     their source texts with, unchanged. -->
<context>
    <name>DesignedLexicon</name>
    <message>
        <source>records read.</source>
        <translation>records read.</translation>
    </message>
    <message>
        <source>records.</source>
        <translation>records.</translation>
    </message>
    <message numerus="yes">
        <source>records read.</source>
        <comment>with a count</comment>
        <translation>
            <numerusform>record read.</numerusform>
            <numerusform>records read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>records.</source>
        <comment>with a count</comment>
        <translation>
            <numerusform>record.</numerusform>
            <numerusform>records.</numerusform>
        </translation>
    </message>
</context>
</TS>
