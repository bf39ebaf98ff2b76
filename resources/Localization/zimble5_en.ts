<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>zimble5</name>
    <message id="t_posts">
        <source>Posts</source>
        <translation>Posts</translation>
    </message>
    <message id="t_authors">
        <source>Authors</source>
        <translation>Authors</translation>
    </message>
    <message id="t_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
